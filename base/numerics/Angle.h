#pragma once
// One plane angle that keeps its radians, degrees, sine, cosine and tangent together and refreshes
// all of them whenever the angle changes, so a user reads any of them without recomputing.

class Angle {
public:
    Angle();
    Angle(const Angle&) = default;

    static void RegisterRevision();

    double SetRadians(double r);
    Angle& operator=(double r);
    // Copies the angle and its functions but keeps this object's turn count.
    double operator=(Angle other);

    double GetRadians() const { return radians; }
    double GetDegrees() const { return degrees; }
    double GetSine() const { return sine; }
    double GetCosine() const { return cosine; }
    // Sine over (cosine + 1e-10): finite (about 1e10) at 90 degrees.
    double GetTangent() const { return tangent; }
    int GetTurns() const { return turns; }
    operator double() const { return radians; }

    // Removes whole turns: a positive angle into [0, 2 pi), any other into (0, 2 pi], so 0 and
    // -2 pi become 2 pi. The turns removed are kept.
    Angle& Normalise();
    Angle& Normalise180();
    Angle& ReduceDegrees();
    // The angle from the stored sine, or from the stored cosine with the sign of the sine.
    Angle& FromSine();
    Angle& FromCosine();

    // One degree up or down; the prefix forms answer the radians after the step, the postfix forms
    // those before it.
    double operator++();
    double operator++(int);
    double operator--();
    double operator--(int);

    Angle& operator+=(double r);
    Angle& operator+=(Angle a);
    Angle& operator-=(double r);
    Angle& operator-=(Angle a);
    Angle& operator*=(double k);
    double operator+(double r) const { return radians + r; }
    double operator+(Angle a) const { return radians + a.radians; }
    double operator-(double r) const { return radians - r; }
    double operator-(Angle a) const { return radians - a.radians; }

private:
    void Refresh();

    double radians = 0.0;
    double degrees = 0.0;
    double sine = 0.0;
    double cosine = 1.0;
    double tangent = 0.0;
    int turns = 0;
};

// Registers the free angle functions' identification.
void RegisterAngleFunctionsRevision();
