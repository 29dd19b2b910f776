#pragma once
// A navigation database class of the navigation-data subsystem behind the start-up's NavDataBase:
// the database object and the name of its load operation.
#include "app/shell/NavDataBase.h"

template <typename Manager, bool (Manager::*Read)(const char*)>
class NavDataBaseOf final : public NavDataBase {
public:
    bool Load(const char* path) override { return (manager.*Read)(path); }
    const char* GetErrorText() override { return manager.GetErrorText(); }

    Manager manager;
};
