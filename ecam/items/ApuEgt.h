#pragma once
// The APU EGT gauge of the A330 APU page: a white arc with marks at 300, 500, 700 and 1100 C, a
// needle, the value and a red arc from the high end of the scale back to the EGT limit. The scale
// is not linear: one table turns a temperature into a dial percent (the needle of p points at item
// angle -3.6 p), another a limit into a scale angle. A320ApuEgt derives from it and shares its
// geometry and scale drawing with its own tables and marks.
//
// Item angles are degrees from straight below the centre, counter-clockwise on the screen; the
// dial measures from straight up, clockwise (dial angle d = item angle 180 - d).
#include "app/BaseDisplayItem.h"
#include "app/Dial.h"
#include "ecam/items/ApuEgtRecord.h"

#include <cstdint>
#include <memory>

class Table;

class ApuEgt : public BaseDisplayItem {
public:
    // A scale mark of a form: its label, item angle and label radius.
    struct MarkSpec {
        const char* Label;
        double Angle;
        int32_t LabelRadiusPercent; // the label sits at r - r x this / 100
    };

    ApuEgt();
    ~ApuEgt() override;

    // Every call adds the unit, header and both table identifications again.
    void RegisterRevision() override;
    void SetUpPositions() override;
    // Scale, needle, value and limit from a copy of the record; nothing before placement.
    void Draw(const ApuEgtRecord* record);

    double EgtToDialPercent(float egt);
    double LimitToAngle(float limit);

    const Dial& GetDial() const { return GaugeDial; }
    plat::Point GetCentrePoint() const { return CentrePoint; }
    int32_t GetRadius() const { return Radius; }
    plat::Point GetValuePoint() const { return ValuePoint; }
    const ApuEgtRecord& GetRecord() const { return Record; }

protected:
    struct Mark {
        const char* Label = "";
        plat::Point Outer;
        plat::Point Inner;
        plat::Point LabelPoint;
    };
    static constexpr int32_t kMaxMarks = 4;
    static constexpr double kHighEnd = 100.0; // item angle of the scale's high end
    static constexpr double kLowEnd = -35.0;

    // Forms with their own source identification and tables.
    ApuEgt(const char* cppIdent, const char* headerIdent);
    // Rectangle, centre, radius, dial, value point, scale arc and marks.
    void SetUpGauge(const MarkSpec* marks, int32_t count);
    plat::Point PointAt(double angle, int32_t radius) const;
    // The scale arc, then the labels, then the ticks.
    void DrawScale();

    plat::Rect ItemRect;
    plat::Point CentrePoint;
    ApuEgtRecord Record;
    plat::Point ValuePoint;
    Dial GaugeDial;
    int32_t Radius = 0;
    plat::Point ArcStart;
    plat::Point ArcEnd;
    Mark Marks[kMaxMarks];
    int32_t MarkCount = 0;
    plat::Point LimitStart;
    plat::Point LimitEnd;

private:
    void CreateEgtTable();
    void CreateLimitTable();
    void DeleteEgtTable();
    void DeleteLimitTable();
    void DrawNeedle();
    void DrawValue();
    void DrawLimit();

    std::unique_ptr<Table> EgtTable;
    std::unique_ptr<Table> LimitTable;
};
