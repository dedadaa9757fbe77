#pragma once
// Linear buckling of the frame: the critical multipliers of the given member
// axial forces and, per member, its Euler load and free lengths in the first
// mode. Every beam member is split into a few segments so that the
// consistent geometric stiffness follows the buckled shape to well under one
// per cent of Euler's load; the split stays inside the analysis.
//
// Units: axial forces daN (tension positive), lengths cm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

struct TSefAstaBuckling {
    bool Valida = false;      // compressed in the first mode's load and able to buckle
    double Ncr = 0;           // axial force at the first critical multiplier (daN, > 0 compression)
    double L0y = 0, L0z = 0;  // free lengths for bending about local y and z (cm)
    double betay = 0, betaz = 0; // free length / member length
};

// The buckled shape of one mode, normalised so that its largest
// translation is 1 (positive): the translations of every node and, along
// each member, at its ends and at the inner points of the analysis.
struct TFormaBuckling {
    struct Stazione {
        float t = 0;                  // position along the member (0 start, 1 end)
        std::array<float, 3> u{};     // global translations
    };
    std::vector<std::array<float, 3>> Nodi;        // entry 0 empty, then one per node
    std::vector<std::vector<Stazione>> Aste;       // entry 0 empty, then one per member
};

struct TSefRisultatiBuckling {
    std::vector<double> Moltiplicatori;     // critical multipliers, smallest first
    std::vector<TSefAstaBuckling> Aste;     // entry 0 empty, then one per member
    std::vector<TFormaBuckling> Forme;      // one per multiplier (none in files of earlier versions)
};

class TDatiCalcoloBuckling {
public:
    void setNomeFileCalcolo(const std::string& nome) { nome_ = nome; }
    const std::string& getNomeFileCalcolo() const { return nome_; }

    // Solves the buckling of `input` under the axial forces `sforzi` (one
    // per member, entry 0 unused; tension positive) for `numModi` modes and
    // stores the results. `fessurata` takes the members' cracked stiffness
    // factors. False with the outcome in GetInfoUscita() on failure.
    bool AdattaAvviaSalvaCalcoloBuckling(const TSefInput& input, int numModi, double parametro, bool usaMaster,
                                         const std::vector<double>& sforzi, bool fessurata,
                                         const TSefCallbackAvanzamento& avanzamento);
    const TSefInfoUscita& GetInfoUscita() const { return esito_; }
    // Reads the stored results; a missing or damaged file raises an error.
    TSefRisultatiBuckling Leggi() const;

private:
    std::string nome_;
    TSefInfoUscita esito_;
};

// The analysis itself, without files.
bool CalcolaBuckling(const TSefInput& input, int numModi, const std::vector<double>& sforzi, bool fessurata,
                     TSefRisultatiBuckling& out, TSefInfoUscita& esito);

} // namespace corlin
