#pragma once
// What a designed steel joint is made of, as the fabricator buys and cuts
// it: its plates (thickness, outline, steel), its bolts (diameter, class,
// the plies they clamp) and its welds (throat, length). Each designer fills
// it from the joint it designed; the member bill counts it. Lengths in mm.
#include <array>
#include <string>
#include <vector>

namespace udf::progettisti {

// Density of structural steel (kg/m³) the plates are weighed with.
inline constexpr double DensitaAcciaio = 7850;

struct TPiastraUnione {
    std::string Nome;
    // The grade ("S275").
    std::string Acciaio;
    double Spessore = 0;
    // Its corners in order (mm).
    std::vector<std::array<double, 2>> Contorno;
    int Numero = 1;
    // The outline's area (mm²) and its sizes along x and y (mm).
    double Area() const;
    double Larghezza() const;
    double Lunghezza() const;
    // One plate's weight (kg).
    double Peso() const;
};

// Bolts alike: diameter, class, the plies they clamp (mm) and how many. An
// anchor (`Tirafondo`) has the length it is given (0: not known). A bolt
// of a timber joint bears on the timber through a washer 0.3 d thick
// (EN 1995-1-1 10.4.3) at each of its `RondelleLegno` timber faces (0 to 2).
struct TBulloniUnione {
    int Diametro = 0;
    std::string Classe;
    double Serraggio = 0;
    int Numero = 0;
    bool Tirafondo = false;
    double LunghezzaTirafondo = 0;
    int RondelleLegno = 0;
    // The bolt's length (mm): see `LunghezzaBullone`; an anchor's own.
    double Lunghezza() const;
};

// Fillet welds of one throat, their length all together (mm); a full
// penetration butt weld has the thickness it joins as `Gola`.
struct TSaldaturaUnione {
    double Gola = 0, Lunghezza = 0;
    bool PienaPenetrazione = false;
};

// Pieces of a rolled equal angle (a cleat, a seat): its section b x t with
// root radius r, each piece's length (mm).
struct TAngolareUnione {
    std::string Nome, Acciaio;
    double b = 0, t = 0, r = 0, Lunghezza = 0;
    int Numero = 1;
    // The section's area (mm²): the two legs and the root's fillet, the
    // toes' rounding left out.
    double Area() const;
    // One piece's weight (kg).
    double Peso() const;
};

struct TPartiUnione {
    std::vector<TAngolareUnione> Angolari;
    std::vector<TPiastraUnione> Piastre;
    std::vector<TBulloniUnione> Bulloni;
    std::vector<TSaldaturaUnione> Saldature;
    // Parts designed whose sizes the designer does not give (their names):
    // the bill names them to be counted apart.
    std::vector<std::string> NonComputate;
    // A rectangular plate b along x by l along y; nothing for a size of 0.
    void Piastra(const std::string& nome, double fy, double t, double b, double l, int numero = 1);
    void Piastra(const std::string& nome, double fy, double t, std::vector<std::array<double, 2>> contorno,
                 int numero = 1);
    // Bolts; nothing for a count of 0.
    void Bulloni_(int diametro, const std::string& classe, double serraggio, int numero);
    // Welds; nothing for a throat or a length of 0.
    void Saldatura(double gola, double lunghezza, bool pienaPenetrazione = false);
    void Aggiungi(const TPartiUnione& p);
    void Angolare(const std::string& nome, double fy, double b, double t, double r, double lunghezza, int numero);
    bool Vuota() const { return Angolari.empty() && Piastre.empty() && Bulloni.empty() && Saldature.empty() && NonComputate.empty(); }
};

// The grade of structural steel of that yield strength (EN 10025-2 names:
// "S235", "S275", "S355", "S420", "S460"; another "fy <n>").
std::string NomeAcciaio(double fy);

// A bolt's length (mm) for the plies it clamps: the plies, a washer under
// the head and one under the nut (ISO 7089; on a timber face one 0.3 d
// thick instead, `rondelleLegno` of the two), the nut (ISO 4032) and a full
// thread beyond it (EN 1090-2 8.2.2), rounded up to the next length of the
// series (5 mm steps to 80 mm, 10 mm to 200 mm, 20 mm beyond). 0 for a
// diameter outside M10 to M30.
// A bolt's head and nut heights, washer thickness (ISO 4014, ISO 4032,
// ISO 7089) and thread pitch, in mm; null outside the series M10-M30.
struct TMisureBullone {
    int d;
    double Testa, Dado, Rondella, Passo;
};
const TMisureBullone* MisureBullone(int diametro);

double LunghezzaBullone(int diametro, double serraggio, int rondelleLegno = 0);

} // namespace udf::progettisti
