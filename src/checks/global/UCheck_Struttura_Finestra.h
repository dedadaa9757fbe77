#pragma once
// What the regularity window shows, built without a window: definitions of
// the criteria for the design code, the SI/NO outcomes, the sentences, the
// checks of what the user declared for the behaviour factor, the structural
// type and the text of imperfections, second order and r/Ls.
#include <array>
#include <string>
#include <vector>

#include "checks/global/UCheck_Struttura.h"

namespace checks {

struct TRigaTestoRegolarita {
    std::string Testo;
    bool Grassetto = false, Sottolineato = false;
    // 0 black, 1 green, 2 red, 3 blue
    int Colore = 0;
};

struct TContenutoRegolarita {
    bool Normativa2018 = true;
    std::array<std::string, 8> Definizioni;     // a) .. h) (c) empty under 2018)
    std::array<std::string, 8> Etichette;       // "a)" ...; under 2018 e)..h) read d)..g)
    std::array<bool, 8> Esiti{};                // SI / NO
    std::string FrasePianta, FraseAltezza;
    std::string ControlloPianta, ControlloAltezza;
    bool AvvisoPianta = false, AvvisoAltezza = false;
    bool MostraTipologia = false, TipologiaAbilitata = false, AvvisoTipologia = false;
    std::string TestoTipologia;
    std::vector<TRigaTestoRegolarita> Risultati;
    int Avvisi = 0;                            // W: what needs the user's attention
};

struct TOpzioniFinestraRegolarita {
    bool IgnoraGerarchia = false, EffettuaTipologia = true, ControllaImperfezioni = true, CalcolaCoefTeta = true;
};

TContenutoRegolarita ContenutoFinestraRegolarita(const TOpzioniFinestraRegolarita& o, const nubrel::TInputMovra& m,
                                                 const TdatiStruCA& r);

} // namespace checks
