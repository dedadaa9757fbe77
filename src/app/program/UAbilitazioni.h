#pragma once
// Which commands of the main window may run, derived from the state of the
// open project: the checks need a finished calculation, the drawings need
// finished checks, and so on. The window fills TStatoProgetto from the model
// and the archive manager and applies the result to its actions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "platform/vantor/Strutture.h"

namespace movra {

struct TStatoProgetto {
    bool archivioInizializzato = false;   // A
    bool flagModifiche = false;           // the archive manager's FlagModifiche
    uint8_t datiGenerali = 0;             // G when nonzero
    int32_t numeroPiani = 0;
    uint8_t statoCalcolo = 0;             // C when 2
    uint8_t statoVerifiche = 0;           // V when 2
    uint8_t statoCalcoloMeccanismi = 0;   // M when 2
    uint8_t tipoCalcoloIndicatore = 0;    // P when nonzero (PGA assessment kind)
    uint8_t tipoAnalisi = 0;              // NL when 2 (non-linear static)
    vantor::TNormativa normativa = vantor::TNormativa::Norm0;                // design code; 3 = Eurocodes
    uint8_t archivioBloccoCassero = 0;    // B when nonzero
    int tipoInput = 0;                    // input kind of the model component
    bool escludiCalcoloSismico = false;
    int32_t zonaSismicaPerCalcolo = 0;
    bool presenzaAstePREM = false;
    bool consolidamentoValido3 = false;   // third flag of the valid strengthening kinds
    bool elementiPresenti = false;        // E
    bool classeRischioSismicoValido = false; // result of ClasseRischioSismicoValido
};

// The state to give one action (or drop-down button): enabled, and visible
// when the rules say so.
struct TStatoComando {
    std::string nome;
    bool abilitato = false;
    std::optional<bool> visibile;
};

// The enabling of every command for the given state, in the order in which
// the window applies it. Actions not listed keep their state.
std::vector<TStatoComando> GestionePulsanti(const TStatoProgetto& s);

// Whether the seismic risk class can be evaluated. `preferenzeNL` gives the
// SLV and SLD switches of the non-linear preferences; it is read only when
// the analysis is non-linear and the rest holds.
struct TSwitchRischioNL {
    bool slv = false;
    bool sld = false;
};
bool ClasseRischioSismicoValido(const TStatoProgetto& s, const TSwitchRischioNL& preferenzeNL);

// The three drop-down buttons whose state follows their actions.
inline constexpr const char* kBottoneUnioni = "btUdf";
inline constexpr const char* kBottoneAcciaio = "ToolButton16";
inline constexpr const char* kBottoneRegionali = "ToolButton42";

} // namespace movra
