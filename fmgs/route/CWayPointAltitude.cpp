// Altitude targets, the constraint codes and the step attached to a waypoint.
#include "fmgs/route/CWayPoint.h"

namespace {
constexpr double kCWayPointAltitudeFeetPerMetre = 3.280839895;

// The code without its speed part: 8, 9, 10, 11 give 2, 3, 4, 5; other codes stay.
int32_t WithoutSpeed(int32_t code)
{
    switch (code) {
    case SPD_ABOVE_ALT:
        return ABOVE_ALT;
    case SPD_AT_ALT:
        return AT_ALT;
    case SPD_BELOW_ALT:
        return BELOW_ALT;
    case SPD_ONLY:
        return NO_CSTR;
    default:
        return code;
    }
}
} // namespace

void CWayPoint::LogTgtAlt(const char* format)
{
    char kind[kTextBufferSize];
    FormatTypeName(kind, sizeof(kind), Nav.type);
    Log.Log(format, GetName(), kind, Nav.tgt_alt * kCWayPointAltitudeFeetPerMetre);
}

void CWayPoint::SetTgtAlt(double alt)
{
    if (HasAltConstraint()) {
        ConstraintAlt = alt;
    }
    Nav.tgt_alt = alt;
    Nav.alt_entered = 1;
    LogTgtAlt("CWayPoint::SetTgtAlt->For waypoint %s of type %s at alt %f ft");
}

void CWayPoint::SetTgtAlt(double alt, waypoint_pof)
{
    if (HasAltConstraint()) {
        ConstraintAlt = alt;
    }
    Nav.tgt_alt = alt;
    LogTgtAlt("CWayPoint::SetTgtAlt::enum waypoint_pof Pof->For waypoint %s of type %s at alt %f ft");
}

void CWayPoint::SetTgtAlt(double alt, wpt_alt_constraint code)
{
    Nav.tgt_alt = alt;
    SetAltConstraint(code);
    Nav.alt_entered = 1;
    if (HasAltConstraint()) {
        ConstraintAlt = alt;
    }
    LogTgtAlt("CWayPoint::SetTgtAlt::enum wpt_alt_constraint->For waypoint %s of type %s at alt %f ft");
}

void CWayPoint::SetTgtAltByConstraint(double alt)
{
    switch (Nav.alt_constraint) {
    case ABOVE_ALT:
    case SPD_ABOVE_ALT:
        if (alt >= ConstraintAlt) {
            Nav.tgt_alt = alt;
        }
        break;
    case AT_ALT:
    case SPD_AT_ALT:
        Nav.tgt_alt = ConstraintAlt;
        break;
    case BELOW_ALT:
    case SPD_BELOW_ALT:
        if (alt < ConstraintAlt) {
            Nav.tgt_alt = alt;
        }
        break;
    default:
        Nav.tgt_alt = alt;
        break;
    }
}

void CWayPoint::SetAltConstraint(int32_t code)
{
    // A constraint that cannot be met keeps the code it had before, for RestoreAltConstraint.
    if (Nav.alt_constraint != CSTR_UNABLE) {
        PrevAltConstraint = Nav.alt_constraint;
    }
    Nav.alt_constraint = code == 0 ? NO_CSTR : code;
}

void CWayPoint::SetSpdConstraint(double v)
{
    SpdConstraintIsMach = v < 1.0 && v > 0.0 ? 1 : 0;
    SpdConstraint = v;
    switch (Nav.alt_constraint) {
    case ABOVE_ALT:
        Nav.alt_constraint = SPD_ABOVE_ALT;
        break;
    case AT_ALT:
        Nav.alt_constraint = SPD_AT_ALT;
        break;
    case BELOW_ALT:
        Nav.alt_constraint = SPD_BELOW_ALT;
        break;
    case NO_CSTR:
        Nav.alt_constraint = SPD_ONLY;
        break;
    default:
        break;
    }
    Nav.alt_entered = 1;
    SetTgtVtas(SpdConstraint);
}

void CWayPoint::ClearConstraints()
{
    Nav.alt_constraint = NO_CSTR;
    Nav.alt_entered = 0;
    Nav.tgt_alt = 0.0;
    Nav.tgt_ias_spd = 0.0;
    SpdConstraint = 0.0;
    SpdConstraintIsMach = 0;
    ConstraintAlt = kClearedConstraintAlt;
    Nav.rta_set = 0;
    // RtaKind 0 here, where ClearRta gives 5: GetRtaKind answers 5 for both while no RTA is set.
    RtaSet = 0;
    RtaTime = 0;
    RtaKind = 0;
}

void CWayPoint::ClearSpdConstraint()
{
    if (Nav.alt_constraint == CSTR_UNABLE || Nav.alt_constraint == CSTR_IGNORE) {
        PrevAltConstraint = WithoutSpeed(PrevAltConstraint);
    } else {
        Nav.alt_constraint = WithoutSpeed(Nav.alt_constraint);
    }
    Nav.alt_entered = 0;
    Nav.tgt_ias_spd = 0.0;
    SpdConstraint = 0.0;
    SpdConstraintIsMach = 0;
}

void CWayPoint::ClearAltPart()
{
    switch (Nav.alt_constraint) {
    case ABOVE_ALT:
    case AT_ALT:
    case BELOW_ALT:
    case CSTR_UNABLE:
    case CSTR_IGNORE:
        Nav.alt_constraint = NO_CSTR;
        break;
    case SPD_ABOVE_ALT:
    case SPD_AT_ALT:
    case SPD_BELOW_ALT:
        Nav.alt_constraint = SPD_ONLY;
        break;
    default:
        break;
    }
    Nav.alt_entered = 0;
    Nav.tgt_alt = 0.0;
}

void CWayPoint::SetStepAlt(int32_t id, double alt)
{
    if (!CanCarryStepKind(Nav.type)) {
        return;
    }
    StepId = id;
    StepAlt = alt;
    StepRef = id;
}

void CWayPoint::ClearStepAlt()
{
    StepId = -1;
    StepAlt = -1.0;
    StepRef = -1;
}

void CWayPoint::CancelStepAlt(int32_t id, double alt)
{
    if (StepId != id) {
        return;
    }
    ClearStepAlt();
    SetTgtAlt(alt);
    StepStartAlt = 0.0;
    SetPredAlt(alt);
}

void CWayPoint::SetStepStartAlt(int32_t, double alt)
{
    StepStartAlt = alt;
}
