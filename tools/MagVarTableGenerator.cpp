// magvartablegen: writes the world magnetic-variation table of the terrain model
// (fmgs/route/WorldVariationTable.cpp) from the World Magnetic Model 2015 coefficients.
//
//   magvartablegen --coefficients tools/magvar/WMM2015.cof --output fmgs/route/WorldVariationTable.cpp
//
// The model is the spherical-harmonic sum of the WMM2015 technical report (degree and order 12),
// evaluated at decimal year 2017.5, height 0 km above the WGS 84 ellipsoid, geodetic latitude.
// Each entry is the declination (east positive) at a grid corner, rounded to 0.1 degree. The rows
// that the table must hold as they stand are written unchanged, and the program refuses to write
// when any of them differs from the model by more than 0.05 degree.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kDegree = 12;
constexpr double kEpoch = 2015.0;
constexpr double kDate = 2017.5;
constexpr double kReferenceRadius = 6371.2;     // km
constexpr double kSemiMajorAxis = 6378.137;     // km, WGS 84
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kPi = 3.14159265358979323846;
constexpr int kRows = 18;     // |longitude| 0..170
constexpr int kColumns = 9;   // |latitude| 0..80
constexpr double kTolerance = 0.05;

struct Coefficients {
    double G[kDegree + 1][kDegree + 1]{};
    double H[kDegree + 1][kDegree + 1]{};
};

bool ReadCoefficients(const char* path, Coefficients& at)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "magvartablegen: cannot open %s\n", path);
        return false;
    }
    int read = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        int n = 0, m = 0;
        double g = 0, h = 0, dg = 0, dh = 0;
        if (!(fields >> n >> m >> g >> h >> dg >> dh) || n < 1 || n > kDegree || m < 0 || m > n) {
            std::fprintf(stderr, "magvartablegen: bad coefficient line \"%s\"\n", line.c_str());
            return false;
        }
        at.G[n][m] = g + (kDate - kEpoch) * dg;
        at.H[n][m] = h + (kDate - kEpoch) * dh;
        ++read;
    }
    if (read != (kDegree + 1) * (kDegree + 2) / 2 - 1) {
        std::fprintf(stderr, "magvartablegen: %d coefficients in %s\n", read, path);
        return false;
    }
    return true;
}

// Declination in degrees, east positive, at a geodetic position on the ellipsoid.
double Declination(const Coefficients& c, double latDeg, double lonDeg)
{
    const double lat = latDeg * kPi / 180.0;
    const double lon = lonDeg * kPi / 180.0;
    // Geodetic to geocentric spherical coordinates (height 0).
    const double e2 = kFlattening * (2.0 - kFlattening);
    const double rc = kSemiMajorAxis / std::sqrt(1.0 - e2 * std::sin(lat) * std::sin(lat));
    const double p = rc * std::cos(lat);
    const double z = rc * (1.0 - e2) * std::sin(lat);
    const double r = std::sqrt(p * p + z * z);
    const double latc = std::asin(z / r);
    const double x = std::sin(latc);
    const double cs = std::cos(latc);

    // Schmidt semi-normalised associated Legendre functions of sin(latc) and their derivatives
    // with respect to latc.
    double P[kDegree + 1][kDegree + 1]{};
    double dP[kDegree + 1][kDegree + 1]{};
    P[0][0] = 1.0;
    for (int n = 1; n <= kDegree; ++n) {
        P[n][n] = n == 1 ? cs : std::sqrt((2.0 * n - 1.0) / (2.0 * n)) * cs * P[n - 1][n - 1];
        for (int m = 0; m < n; ++m) {
            const double previous = n >= 2 && m <= n - 2 ? P[n - 2][m] : 0.0;
            P[n][m] = ((2.0 * n - 1.0) * x * P[n - 1][m] -
                       std::sqrt((n - 1.0 + m) * (n - 1.0 - m)) * previous) /
                      std::sqrt(static_cast<double>(n) * n - static_cast<double>(m) * m);
        }
        for (int m = 0; m <= n; ++m) {
            const double below = m <= n - 1 ? P[n - 1][m] : 0.0;
            dP[n][m] = (-n * x * P[n][m] + std::sqrt(static_cast<double>(n) * n - static_cast<double>(m) * m) * below) / cs;
        }
    }

    double north = 0.0, east = 0.0, down = 0.0;
    for (int n = 1; n <= kDegree; ++n) {
        const double scale = std::pow(kReferenceRadius / r, n + 2);
        for (int m = 0; m <= n; ++m) {
            const double cm = std::cos(m * lon);
            const double sm = std::sin(m * lon);
            north -= scale * (c.G[n][m] * cm + c.H[n][m] * sm) * dP[n][m];
            east += scale * m * (c.G[n][m] * sm - c.H[n][m] * cm) * P[n][m] / cs;
            down -= (n + 1) * scale * (c.G[n][m] * cm + c.H[n][m] * sm) * P[n][m];
        }
    }
    // Back from the geocentric to the geodetic frame.
    const double tilt = latc - lat;
    const double geodeticNorth = north * std::cos(tilt) - down * std::sin(tilt);
    return std::atan2(east, geodeticNorth) * 180.0 / kPi;
}

// Signs of latitude and longitude of each quadrant table.
constexpr double kLatSign[4] = {1.0, -1.0, -1.0, 1.0};
constexpr double kLonSign[4] = {-1.0, -1.0, 1.0, 1.0};

struct GivenRow {
    int Quadrant;
    int Row;
    double Values[kColumns];
};
// The rows the table holds exactly as they stand; the 0-degree rows are shared by the two tables
// of the same latitude sign.
constexpr GivenRow kGiven[] = {
    {3, 0, {-5.1, -2.4, -0.8, 0.0, 0.3, -0.3, -1.6, -2.7, -2.8}},
    {0, 0, {-5.1, -2.4, -0.8, 0.0, 0.3, -0.3, -1.6, -2.7, -2.8}},
    {3, 7, {-4.0, -1.6, 0.1, 1.9, 4.8, 9.5, 16.6, 27.7, 43.7}},
    {0, 8, {-2.4, -4.2, -5.9, -7.4, -9.2, -12.1, -18.0, -30.8, -53.1}},
    {2, 14, {2.7, 4.3, 5.7, 7.5, 9.9, 13.6, 25.2, 178.5, -171.8}},
    {1, 17, {9.5, 10.8, 13.3, 17.2, 22.7, 31.0, 46.1, 77.6, 117.7}},
};

double Difference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    return std::fabs(d);
}

const char kMagVarUsage[] =
    "Usage: magvartablegen --coefficients FILE --output FILE\n"
    "\n"
    "Writes the world magnetic-variation table of the terrain model (a C++ source, as\n"
    "fmgs/route/WorldVariationTable.cpp) from the World Magnetic Model 2015 coefficients FILE\n"
    "(tools/magvar/WMM2015.cof). The build does not run it; the tests compare its output with the\n"
    "committed table.\n"
    "\n"
    "Exit status: 0 written, 1 the coefficients could not be read or the table not written, 2 a\n"
    "usage error.\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kMagVarUsage, stdout);
        return 0;
    }
    const char* coefficients = nullptr;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--coefficients") == 0 && i + 1 < argc) {
            coefficients = argv[++i];
        } else if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else {
            std::fputs(kMagVarUsage, stderr);
            return 2;
        }
    }
    if (coefficients == nullptr || output == nullptr) {
        std::fputs(kMagVarUsage, stderr);
        return 2;
    }
    static Coefficients model;
    if (!ReadCoefficients(coefficients, model)) {
        return 1;
    }
    double table[4][kRows][kColumns];
    for (int q = 0; q < 4; ++q) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const double d = Declination(model, kLatSign[q] * 10.0 * column, kLonSign[q] * 10.0 * row);
                table[q][row][column] = std::round(d * 10.0) / 10.0;
                if (table[q][row][column] == 0.0) {
                    table[q][row][column] = 0.0;  // no "-0.0"
                }
            }
        }
    }
    int misses = 0;
    for (const GivenRow& given : kGiven) {
        for (int column = 0; column < kColumns; ++column) {
            const double computed = Declination(model, kLatSign[given.Quadrant] * 10.0 * column,
                                             kLonSign[given.Quadrant] * 10.0 * given.Row);
            if (Difference(computed, given.Values[column]) > kTolerance) {
                std::fprintf(stderr, "magvartablegen: quadrant %d |lon| %d |lat| %d: model %.3f, table %.1f\n",
                             given.Quadrant, 10 * given.Row, 10 * column, computed, given.Values[column]);
                ++misses;
            }
            table[given.Quadrant][given.Row][column] = given.Values[column];
        }
    }
    if (misses > 0) {
        std::fprintf(stderr, "magvartablegen: %d given values disagree with the model; nothing written\n", misses);
        return 1;
    }

    std::FILE* out = std::fopen(output, "w");
    if (out == nullptr) {
        std::fprintf(stderr, "magvartablegen: cannot write %s\n", output);
        return 1;
    }
    std::fprintf(out, "// Written by tools/MagVarTableGenerator.cpp from tools/magvar/WMM2015.cof; do not edit.\n"
                      "// World Magnetic Model 2015 at 2017.5, height 0, declination east positive, 0.1 degree.\n"
                      "#include \"fmgs/route/WorldVariationTable.h\"\n\n"
                      "// clang-format off\n"
                      "const WorldVariationEntry kWorldVariationTable[kVariationQuadrants][kVariationRows][kVariationColumns] = {\n");
    for (int q = 0; q < 4; ++q) {
        std::fprintf(out, "    { // quadrant %d\n", q);
        for (int row = 0; row < kRows; ++row) {
            std::fprintf(out, "        {");
            for (int column = 0; column < kColumns; ++column) {
                std::fprintf(out, "{10, %.1f}%s", table[q][row][column], column + 1 < kColumns ? ", " : "");
            }
            std::fprintf(out, "}, // |lon| %d\n", 10 * row);
        }
        std::fprintf(out, "    },\n");
    }
    std::fprintf(out, "};\n// clang-format on\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
