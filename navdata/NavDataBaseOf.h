#pragma once
// A navigation database class of the navigation-data subsystem behind the start-up's NavDataBase:
// the database object, the name of its load operation and the name of its record count (a member
// or a static operation).
#include "navdata/NavDataBase.h"

#include <type_traits>

template <typename Manager, bool (Manager::*Read)(const char*), auto Kept>
class NavDataBaseOf final : public NavDataBase {
public:
    bool Load(const char* path) override { return (manager.*Read)(path); }
    const char* GetErrorText() override { return manager.GetErrorText(); }
    int32_t GetNumberKept() override
    {
        if constexpr (std::is_member_function_pointer_v<decltype(Kept)>) {
            return (manager.*Kept)();
        } else {
            return Kept();
        }
    }
    int32_t GetNumberDropped() override { return Manager::GetNumberOfDroppedLines(); }

    Manager manager;
};
