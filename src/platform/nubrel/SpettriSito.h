#pragma once
// Seismic hazard of the site and its response spectra (NTC 2008/2018 §3.2
// and their Annexes A and B): the national hazard grid read from the data
// folder, the hazard values of a site for a return period, and the elastic
// and design spectra of the four limit states.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace nubrel {

// Return periods of the grid (years), in column order.
inline constexpr std::array<double, 9> PeriodiRitornoGriglia = {30, 50, 72, 101, 140, 201, 475, 975, 2475};

// ag (in g), F0, TC* (s) of a site for one return period.
struct TParametriPericolosita {
    double ag = 0, F0 = 0, TcStar = 0;
};

// One node of the hazard grid: ED50 degrees, values per return period.
struct TNodoGriglia {
    int Id = 0;
    double Lon = 0, Lat = 0;
    std::array<TParametriPericolosita, 9> Valori{};
};

class TGrigliaPericolosita {
public:
    // Reads the grid file; a missing, unreadable or damaged file raises an
    // Italian EMovra naming the file and the line.
    void Carica(const std::filesystem::path& file);
    // Grid file of the program's reference data (vantor::FileDatiRiferimento);
    // when it is missing, where it would be looked for first.
    static std::filesystem::path FileDefault();
    // The grid of the program's reference data, read once when first needed.
    // Throws vantor::EDatiMancanti (Italian, naming the file and the folders
    // looked in) when the data are missing, EFileDanneggiato when damaged.
    static const TGrigliaPericolosita& Default();
    bool Vuota() const { return nodi_.empty(); }
    const std::vector<TNodoGriglia>& Nodi() const { return nodi_; }
    // The four grid nodes nearest to the site (indices into Nodi), nearest first.
    std::array<int, 4> NodiVicini(double lat, double lon) const;
    // Site values: inverse-distance mean of the four nearest nodes, for a
    // return period interpolated on the logarithms (Annex A); periods
    // outside 30..2475 years take the nearest end. A site farther than
    // DistanzaMassimaGriglia from every node (the islands of Annex B table
    // 2, sites abroad) is refused: the mean of far nodes would be a wrong
    // hazard given as right.
    TParametriPericolosita Parametri(double lat, double lon, double TR) const;

private:
    std::vector<TNodoGriglia> nodi_;
};

// Farthest a site may be from its nearest grid node (km); the nodes are
// about 5.5 km apart.
inline constexpr double DistanzaMassimaGriglia = 10.0;

// Great-circle distance between two points (km).
double DistanzaKm(double lat1, double lon1, double lat2, double lon2);
// Value of a hazard parameter for return period TR between two grid periods.
double InterpolaTR(double p1, double p2, double TR1, double TR2, double TR);
// Return period of a limit state: TR = −VR / ln(1 − PVR), VR = VN·CU (at
// least 35 years). statoLimite 1 SLO (81 %), 2 SLD (63 %), 3 SLV (10 %),
// 4 SLC (5 %).
double TempoRitorno(double VN, int classeUso, int statoLimite);

// Spectrum of one limit state. Periods in seconds; ordinates in the units
// of `g` (cm/s² with the model's gravity).
struct TSpettroSito {
    double g = 0;                 // gravity the ordinates are given in
    double ag = 0;                // peak ground acceleration on rock, in g
    double F0 = 0, TcStar = 0;
    double SsOrizz = 1, SsVert = 1, St = 1, Cc = 1;
    double TBOrizz = 0, TCOrizz = 0, TDOrizz = 0;
    double TBVert = 0.05, TCVert = 0.15, TDVert = 1.0;
    double Fv = 0;
    double Eta = 1;               // damping correction
    double EtaIsolatori = 1;      // damping correction of isolated structures
    double q = 1, qVert = 1;      // behaviour factors (1 for an elastic spectrum)
    bool DiProgetto = false;      // ordinates reduced by q (qVert), at least 0.2 ag, both components
    // Horizontal and vertical spectral acceleration at period T.
    double Sa(double T) const;
    double SaVert(double T) const;
};

// The spectrum data of the ultimate state (SLV) as the solver keeps it.
struct TSpettroDM {
    double ag = 0, F0 = 0, Tb = 0, Tc = 0, Td = 0, S = 0, q = 1;
};

// Soil amplification Ss and the coefficient Cc of NTC 2018 table 3.2.IV
// (soil 1 A .. 5 E; 0 and 6 read as A).
void CoefficientiSuolo(int categoriaSuolo, double agSuG, double F0, double TcStar, double& Ss, double& Cc);
// Topographic amplification of table 3.2.V for categories 1..4 (at the top).
double CoefficienteTopografico(int categoriaTopografica);

// The greatest behaviour factor of the vertical component: NTC 2018 §7.3.1
// (NTC 2008 §7.3.1) gives 1.5 for every structural type and material, more
// only through analyses that justify it; EN 1998-1 3.2.2.5(7)-(8) "up to
// 1.5", more only where an appropriate analysis justifies it.
inline constexpr double QVerticaleMassimo = 1.5;
// The behaviour factor of the vertical component the design curves take
// from the one entered: never above QVerticaleMassimo (the program cannot
// see the analysis that would justify more, and the larger factor would
// lower the vertical action); not given (0 or less): 1, the elastic curve.
double FattoreComportamentoVerticale(double qEntrato);

// Elastic or design spectrum of a limit state from its hazard values.
TSpettroSito CalcolaSpettro(const TParametriPericolosita& p, int categoriaSuolo, double St, double eta, double q,
                            double qVert, bool diProgetto, double g);

} // namespace nubrel
