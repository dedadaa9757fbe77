#pragma once
// Floor-by-floor statistics of the capacity PGA that the seismic assessment
// of an existing building found for its elements: how many were checked,
// what share reached a limit (a capacity PGA was found) and what share is
// brittle, and the least, mean and largest capacity PGA. Read from the check
// records of the working folder; nothing is written.
#include <array>
#include <string>
#include <vector>

namespace checks {

enum class TFamigliaStatPGA { Travi, Pilastri, Pareti, Platee, Plinti, Nodi, Tamponamenti };
inline constexpr int NumFamiglieStatPGA = 7;
// "Globale", "Taglio", "P.Fless", "Cap.Def.", "Nodo", "Capacità portante".
enum class TVerificaStatPGA { Globale, Taglio, PFless, CapDef, Nodo, CapPortante };
// The limit-state blocks: SLV, SLD (stiffness), SLC, SLO, SLD (resistance).
enum class TStatoStatPGA { Slv, SldRig, Slc, Slo, SldRes };

struct TOpzioniStatPGA {
    std::array<bool, NumFamiglieStatPGA> Famiglie{true, true, true, true, true, true, true};
    TStatoStatPGA Stato = TStatoStatPGA::Slv;
    TVerificaStatPGA Verifica = TVerificaStatPGA::Globale;
    bool PerStruttura = false; // percentages of the whole structure instead of the floor
};

struct TStatPianoPGA {
    int Elementi = 0, Trovati = 0, Fragili = 0;
    double PgaMin = 0, PgaMax = 0, PgaMedia = 0; // 0 when none was found
    double PercNV = 0, PercFragili = 0;
};

struct TStatistichePGA {
    std::vector<TStatPianoPGA> Piani; // floors 0 .. storeys
    int TotElementi = 0;
    double TotPercNV = 0, TotPercFragili = 0;
};

// The statistics of the records of the working folder (the check files'
// base name must be set). `numPiani` storeys above the foundation. A family
// whose file is missing adds nothing. An element's capacity under
// "Globale" is the least of its checks' capacities: the first to be reached.
TStatistichePGA CalcolaStatistichePGA(const TOpzioniStatPGA& o, int numPiani);

// Whether a family takes part in a kind of check.
bool FamigliaHaVerificaStatPGA(TFamigliaStatPGA f, TVerificaStatPGA v);

} // namespace checks
