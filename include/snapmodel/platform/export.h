#ifndef SNAPMODEL_PLATFORM_EXPORT_H
#define SNAPMODEL_PLATFORM_EXPORT_H

// Marks a class or free function as part of the shared object's interface.
// The library is built with hidden visibility; only what carries this macro
// is exported.
#if defined(__GNUC__)
#define SNAPMODEL_API __attribute__((visibility("default")))
#else
#define SNAPMODEL_API
#endif

#endif
