#pragma once
// The root of the classes that know their run-time class, as MFC's CObject:
// windows and grid cells. A class's run-time record names it and its base,
// answers whether it derives from another, and makes a new object of it when
// the class is dynamically creatable, so that code can hold a class as a
// value and create its objects later (the cell class of a grid).
#include "winsys/windef.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)() = nullptr;  // set for dynamically creatable classes
    bool IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
    // A new object of the class; null when it is not dynamically creatable.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class WIN_API CObject {
public:
    static const CRuntimeClass classCObject;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define DECLARE_DYNAMIC(name)               \
public:                                     \
    static const CRuntimeClass class##name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
    DECLARE_DYNAMIC(name)       \
    static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(name, base)                                    \
    const CRuntimeClass name::class##name = {#name, &base::class##base}; \
    const CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

#define IMPLEMENT_DYNCREATE(name, base)                                                      \
    CObject* name::CreateObject() { return new name; }                                       \
    const CRuntimeClass name::class##name = {#name, &base::class##base, &name::CreateObject}; \
    const CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

// For a class nested in another: IMPLEMENT_DYNAMIC_NESTED(COuter, CInner, CBase).
#define IMPLEMENT_DYNAMIC_NESTED(outer, name, base)                                     \
    const CRuntimeClass outer::name::class##name = {#name, &base::class##base};          \
    const CRuntimeClass* outer::name::GetRuntimeClass() const { return &outer::name::class##name; }

#define RUNTIME_CLASS(name) (&name::class##name)
