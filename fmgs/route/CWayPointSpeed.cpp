// Speed targets as TAS, CAS or Mach, the wind and ground speed, and the leg time and ETA.
#include "fmgs/route/CWayPoint.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

namespace {
constexpr double kKnotsPerMs = 1.94384;
constexpr double kNoTargetSpeed = 50.0;       // m/s, the answer without a target
constexpr double kMinGroundSpeed = 50.0;      // m/s
constexpr double kMaxGroundSpeed = 1000.0;    // m/s
constexpr double kMaxV2Speed = 100.0;         // m/s
constexpr double kMinLimitedCas = 108.0335830109474;   // 210 kt
constexpr double kMaxLimitedCas = 154.33369001563915;  // 300 kt
} // namespace

bool CWayPoint::SetTgtVtas(double v)
{
    bool accepted = true;
    if (v < 1.0) {
        Log.Log("CWayPoint::SetTgtVtas->##################### Error %f entered for target Vtas  ##############", v);
        accepted = false;
    }
    if (v > kMaxV2Speed && Nav.type == V2_WAYPOINT) {
        Log.Log("CWayPoint::SetTgtVtas->##################### Error %f entered for V2 ##############", v);
        accepted = false;
    }
    // A speed constraint overrides the value given.
    bool fromMachConstraint = false;
    if (HasSpdConstraint()) {
        fromMachConstraint = SpdConstraintIsMach != 0;
        Nav.tgt_vtas = fromMachConstraint ? Atmosphere.MachToTas(SpdConstraint, PredAlt)
                                          : Atmosphere.CasToTas(SpdConstraint, PredAlt);
    } else {
        Nav.tgt_vtas = v;
    }
    const bool asMach = PredAlt > kMachAltitude || fromMachConstraint;
    Nav.tgt_ias_spd = asMach ? Atmosphere.TasToMach(Nav.tgt_vtas, PredAlt) : Atmosphere.TasToCas(Nav.tgt_vtas, PredAlt);
    Log.Log("CWayPoint::SetTgtVtas -> %s -> Entered %3.1f : TgtIASSpd %3.1f  :TgtVtas %3.1f", GetName(),
            SpdConstraintIsMach != 0 ? v : v * kKnotsPerMs, asMach ? Nav.tgt_ias_spd : Nav.tgt_ias_spd * kKnotsPerMs,
            Nav.tgt_vtas * kKnotsPerMs);
    return accepted;
}

void CWayPoint::SetTgtCas(double cas)
{
    if (cas < 1.0) {
        return;
    }
    SetTgtVtas(Atmosphere.CasToTas(cas, PredAlt));
}

void CWayPoint::SetTgtCasLimited(double cas)
{
    SetTgtVtas(Atmosphere.CasToTas(Limit(kMinLimitedCas, cas, kMaxLimitedCas), PredAlt));
}

void CWayPoint::SetTgtMach(double mach)
{
    SetTgtVtas(Atmosphere.MachToTas(mach, Nav.tgt_alt));
    TgtIsMach = 1;
}

void CWayPoint::SetTgtIASSpd(double v)
{
    Nav.tgt_ias_spd = v;
    Nav.alt_entered = 1;
}

double CWayPoint::GetTgtVtas() const
{
    return Nav.tgt_vtas < 0.1 ? kNoTargetSpeed : Nav.tgt_vtas;
}

double CWayPoint::GetTgtCas() const
{
    const double value = Nav.tgt_vtas;
    if (value < 0.1) {
        return kNoTargetSpeed;
    }
    if (value < 1.0) {
        return Atmosphere.TasToCas(Atmosphere.MachToTas(value, PredAlt), PredAlt);
    }
    return Atmosphere.TasToCas(value, PredAlt);
}

double CWayPoint::GetGroundSpeed()
{
    GroundSpeed = GetLegTas() + WindComponent;
    return Limit(kMinGroundSpeed, GroundSpeed, kMaxGroundSpeed);
}

double CWayPoint::GetTimeToNext() const
{
    const double tas = GetLegTas();
    return tas < 1.0 ? 0.0 : Nav.dist_to_next / tas;
}

double CWayPoint::GetLegTas() const
{
    return legTas >= 1.0 ? legTas : Nav.tgt_vtas;
}

void CWayPoint::SetWind(double speed, double direction)
{
    WindSpd = speed;
    WindDir = direction;
    ComponentRecord wind{speed, Normalise360(direction), Normalise360(Nav.course), 0.0, 0.0};
    ResolveComponents(wind);
    WindComponent = wind.Along;
    GroundSpeed = GetLegTas() + WindComponent;
}

void CWayPoint::SetLegTime(double distance, int32_t baseEta, double speed)
{
    if (speed < 0.001) {
        speed = 0.0;
    }
    Nav.leg_time = speed > 1.0 ? plat::SaturateToInt(distance / speed) : 0;
    Nav.eta = plat::SaturatingAdd(Nav.leg_time, baseEta);
    FormatEtaText(Nav.eta_text, Nav.eta);
}
