#pragma once
// The crack-width and service-coefficient calculation behind the small
// "Calcola valore da normativa" buttons of the serviceability sheets: the
// engineer states the environment and, for a crack width, the sensitivity of
// the reinforcement; "Calcola" gives the value of the design code.
#include <cstdint>
#include <string>

#include "platform/vantor/Strutture.h"

namespace prefs {

// Crack-width limit in mm for a combination (1 frequent, 2 quasi-permanent),
// environment (1 ordinary, 2 aggressive, 3 very aggressive) and reinforcement
// (1 sensitive, 2 little sensitive); any other value leaves `limite` as it is.
void LimiteAperturaFessure(int combinazione, int ambiente, int armatura, float& limite);
// The two service coefficients of a combination and environment.
void CoefficientiCalcoloFessure(int combinazione, int ambiente, float& primo, float& secondo);

// The dialog's state without its window.
class TForm_Calcolo_Ampiezza_massima_fessura {
public:
    int TipoCalcolo = 2;  // 1 service coefficients, 2 crack width
    int Combinazione = 1; // 1 frequent, 2 quasi-permanent
    float Valore = 0, Valore2 = 0;
    int Ambiente = 0;     // selected item of "Condizioni Ambientali"
    int Armature = 0;     // selected item of "Armature"

    std::string Caption = "Calcolo Ampiezza massima fessura";
    bool ArmatureVisibile = true;

    // What ShowModal does before the window is shown.
    void Prepara(vantor::TNormativa norm, int tipoCalcolo, int combinazione);
    // "Calcola".
    void Calcola();
};

} // namespace prefs
