#pragma once
// Normalisation and differences of angles in degrees (courses clockwise from true north).

// Whole turns removed, then one step of 360 into [-180, 180]; both 180 and -180 stay as they are.
double NormaliseAngle180(double a);
// One step only: above 360 loses 360, then below 0 gains 360 (360 stays, 800 gives 440).
double Normalise360(double a);
// [-180, 180] onto [0, 360) (-180 gives 180); -1 for a value outside [-180, 180].
double Angle180To360(double a);
double ReciprocalCourse(double c);
// a - b in [-180, 180], each brought there by one step of 360 first.
double AngleDifference(double a, double b);
// The angle between two lines regardless of their sense, in [-90, 90].
double FoldAngleDifference(double a, double b);
// The unsigned angle between two directions, in [0, 180].
double AbsoluteAngleDifference(double a, double b);
// Reduction by quarter turns towards (-90, 90) after the whole turns above 360 are removed; 0 when
// that would take more than 101 turns.
double ReduceAngle(double a);
