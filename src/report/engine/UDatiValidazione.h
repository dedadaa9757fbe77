#pragma once
// The hand-calculation validation of one beam and one column that the
// general report prints beside the solver's values: the loads an engineer
// would take by tributary areas, the simple end actions that follow, the
// solver's values for the same member and their relative differences. The
// check action fills them; the verification summary (".Ovrum") keeps them.
#include <cstdint>
#include <vector>

namespace report {

// One tributary element of a beam (a stair, balcony or floor panel on one
// side, the floor over the beam's own width), or for a column the loads
// that the beams of one storey bring to it. Per metre of beam (daN/m) or,
// for a column, in daN.
struct TDatiCarValid {
    bool Presente = false;
    float CPerm = 0, PProprio = 0, CEsercizio = 0, ITram = 0, PBalaustra = 0;
    float CPerm_Mq = 0, PProprio_Mq = 0, CEsercizio_Mq = 0, ITram_Mq = 0; // daN/m²
    float Lpan = 0;                                                       // tributary width (m)
    bool operator==(const TDatiCarValid&) const = default;
};

struct TdatiValid_Trave {
    bool Eseguita = false;
    int32_t Fi = 0, Ff = 0, piano = 0;
    float PesoTrave = 0; // daN/m
    TDatiCarValid ScalaDx, ScalaSx, BalconeDx, BalconeSx, SolaioDx, SolaioSx, CarSuTrave;
    float Tamponamento = 0;      // daN/m
    float G1 = 0, G2 = 0, Q = 0; // daN/m
    float GamG1 = 0, GamG2 = 0, GamQ = 0;
    float ltrave = 0; // cm
    float MInc = 0, TInc = 0;                               // daN·m, daN
    float MG1 = 0, MG2 = 0, MQ = 0, TG1 = 0, TG2 = 0, TQ = 0; // factored hand values per load kind
    float MMovraG1 = 0, MMovraG2 = 0, MMovraQ = 0, TMovraG1 = 0, TMovraG2 = 0, TMovraQ = 0;
    float MMovraTOT = 0, TMovraTOT = 0;
    float DiffMom = 0, DiffTag = 0; // fractions

    // Everything but `Eseguita` back to zero.
    void Inizializza();
    bool operator==(const TdatiValid_Trave&) const = default;
};

struct TdatiValid_Pilastro {
    bool Eseguita = false;
    int32_t Filo = 0, piano = 0;
    float Hedif = 0; // cm
    float C1 = 0, T1 = 0;
    float Sd = 0; // cm/s²
    float FattQx = 0, FattQy = 0;
    // Per storey from the column's own (entry 1) upward; entry 0 holds none.
    std::vector<TDatiCarValid> VetTipiCarico;
    std::vector<std::vector<int32_t>> MatIndAste; // the beams framing into the column
    std::vector<float> VetPesiG1, VetPesiG2, VetPesiQ, VetForze, psi2, PesoPil; // daN, ψ2
    float GamG1 = 0, GamG2 = 0, GamQ = 0;
    float AreaSez = 0; // cm²
    float HCol = 0;    // cm
    float NPiede = 0, FTesta = 0, MPiede = 0;  // daN, daN, daN·m
    float MMovraX = 0, MMovraY = 0;            // daN·m
    float NMovraG1 = 0, NMovraG2 = 0, NMovraQ = 0, NMovraTOT = 0, MMovraTOT = 0;
    float DiffNorm = 0, DiffMom = 0;

    // Everything but `Eseguita` back to zero, the arrays emptied.
    void Inizializza();
    bool operator==(const TdatiValid_Pilastro&) const = default;
};

// (max(|a|, |b|) − min(|a|, |b|)) / min(|a|, |b|); 0 when both are zero and
// the largest float when only one is (a difference that cannot be told).
float DifferenzaRelativaValidazione(double a, double b);

} // namespace report
