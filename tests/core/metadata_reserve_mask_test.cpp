#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPMetaDataInfo.h"

// The reserve text of a core entry (the extended text "CMMN_RESERVE_FIELDSTR")
// is masked in dumps as the metadata text is; the stored text is unchanged.
TEST(MetaDataEntity, ReserveTextSecretsAreMaskedInDumps) {
    struct Case {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"<sSMISPwd>pw1</sSMISPwd>", "<sSMISPwd>**</sSMISPwd>"},
        {"u <sSMISPwd>pw1</sSMISPwd> v <sSMISPwd>pw2</sSMISPwd>!",
         "u <sSMISPwd>**</sSMISPwd> v <sSMISPwd>**</sSMISPwd>!"},
        {"x<sSMISPwd>pw1 to the end", "x<sSMISPwd>**</sSMISPwd>"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        KPMetaDataInfo meta;
        meta.setMetaDataType(91);
        meta.setExtRelationID("rel");
        meta.setReserveFieldStr(c.stored);
        for (bool nested : {true, false}) {
            std::string text;
            meta.dump(text, nested);
            EXPECT_NE(std::string::npos,
                      text.find("    ExtdFields-Str >>> CMMN_RESERVE_FIELDSTR-[" + c.shown +
                                "] META_EXT_RELATION_ID-[rel] \n"))
                << text;
            EXPECT_EQ(std::string::npos, text.find("pw1"));
            EXPECT_EQ(std::string::npos, text.find("pw2"));
        }
        EXPECT_EQ(c.stored, meta.getReserveFieldStr());
    }
    // The store's own dump shows what is stored.
    KPExtendedFieldsDS fields;
    fields.setExtendedFieldString("CMMN_RESERVE_FIELDSTR", "<sSMISPwd>pw</sSMISPwd>");
    std::string text;
    fields.dump(text, true);
    EXPECT_EQ("ExtendedFields >>>\n    ExtdFields-Str >>> CMMN_RESERVE_FIELDSTR-[<sSMISPwd>pw</sSMISPwd>] \n", text);
}
