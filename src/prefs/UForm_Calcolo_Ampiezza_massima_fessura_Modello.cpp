/*
 * Derives a crack-width limit or a pair of service coefficients from a combination, an environment
 * and a reinforcement class. Prepara sets the kind of calculation and the combination and resets
 * the selections; Calcola then turns the zero-based selections into the one-based arguments of the
 * two functions and leaves the result in Valore and Valore2.
 */
#include "prefs/UForm_Calcolo_Ampiezza_massima_fessura_Modello.h"

namespace prefs {

void LimiteAperturaFessure(int combinazione, int ambiente, int armatura, float& limite)
{
    if (ambiente < 1 || ambiente > 3 || armatura < 1 || armatura > 2)
        return;
    // [combination][reinforcement][environment]; 0: no cracking allowed
    static const float t[2][2][3] = {{{0.3f, 0.2f, 0.2f}, {0.4f, 0.3f, 0.2f}},
                                     {{0.2f, 0.0f, 0.0f}, {0.3f, 0.2f, 0.2f}}};
    if (combinazione == 1 || combinazione == 2)
        limite = t[combinazione - 1][armatura - 1][ambiente - 1];
}

void CoefficientiCalcoloFessure(int combinazione, int ambiente, float& primo, float& secondo)
{
    float f = 1.0f;
    if (combinazione == 2) {
        switch (ambiente) {
        case 1: f = 1.8f; break;
        case 2: f = 1.9f; break;
        case 3: f = 2.0f; break;
        default: f = 1.0f; break;
        }
    }
    primo = 1.25f;
    // Combination 2 with environment 2 gives 1.5 × 1.9 = 2.85; any other combination stays at 1.5.
    secondo = 1.5f * f;
}

void TForm_Calcolo_Ampiezza_massima_fessura::Prepara(vantor::TNormativa norm, int tipoCalcolo, int combinazione)
{
    Combinazione = combinazione;
    TipoCalcolo = tipoCalcolo;
    if (tipoCalcolo == 1)
        Caption = "Calcolo coefficenti di esercizio";
    else if (tipoCalcolo == 2)
        Caption = "Calcolo Ampiezza massima fessura";
    ArmatureVisibile = tipoCalcolo == 2;
    Ambiente = 0;
    Armature = norm == vantor::TNormativa::DM2008 ? 1 : 0;
}

void TForm_Calcolo_Ampiezza_massima_fessura::Calcola()
{
    if (TipoCalcolo == 1) {
        float a = 0, b = 0;
        CoefficientiCalcoloFessure(Combinazione, Ambiente + 1, a, b);
        // The first coefficient goes to Valore2 and the second to Valore.
        Valore2 = a;
        Valore = b;
    } else if (TipoCalcolo == 2) {
        LimiteAperturaFessure(Combinazione, Ambiente + 1, Armature + 1, Valore);
    }
}

} // namespace prefs
