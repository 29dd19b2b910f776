#pragma once
// The A330 vertical speed scale: 3000 ft/min, marks without labels, its own table and sizes.
#include "pfd/A320Vs.h"

class A330Vs : public A320Vs {
public:
    A330Vs();
    ~A330Vs() override;

    void CreateTable() override;
    void SetUpLimits() override;
    void SetUpGraduations() override;
};
