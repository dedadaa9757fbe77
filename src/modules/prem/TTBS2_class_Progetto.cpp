// Checking and designing a TBS beam line: both phases of every span, then
// span by span one strengthening step per failed check until the span
// passes or its steps are used up.
#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"

namespace prem {

// Clears the second-phase results of the spans in use before testing phase one, so an early return
// leaves them cleared and not holding values from an earlier pass. VerificaFase2Mista is for a
// span with DueFasi set and a TipoTBS other than 2; the remaining spans go to VerificaFase2CA.
void TTBS2_CL::VerificaFase2()
{
    const std::size_t n = P_NumCampate();
    VF2.Camp.resize(std::max(VF2.Camp.size(), n));
    for (std::size_t i = 0; i < n; ++i)
        VF2.Camp[i].Clear();
    // The second phase rests on the lattice having carried the first.
    if (!VF1.V_OK())
        return;
    // The check methods take the span number from 1 and Tipologia takes it from 0, so the first
    // span is nc = 1 with Tipologia(0).
    for (int nc = 1; nc <= static_cast<int>(n); ++nc) {
        const TTBS2_Parametri& T = Tipologia(nc - 1);
        if (T.TipoTBS != 2 && T.DueFasi)
            VerificaFase2Mista(nc);
        else
            VerificaFase2CA(nc);
    }
}

// With azzeratutto the results are rebuilt from default values; without it the lists may grow but
// are not shortened. Phase one must run first, because VerificaFase2 reads VF1.V_OK() to decide
// whether to go on.
void TTBS2_CL::Verifica(bool azzeratutto)
{
    const std::size_t n = P_NumCampate();
    if (azzeratutto) {
        Geo.resize(n);
        VF1.Clear();
        VF1.Camp.assign(n, TTBS2_Result_F1{});
        VF2.Clear();
        VF2.Camp.assign(n, TTBS2_Result_F2{});
    } else {
        VF1.Camp.resize(std::max(VF1.Camp.size(), n));
        VF2.Camp.resize(std::max(VF2.Camp.size(), n));
    }
    VerificaFase1();
    VerificaFase2();
}

// Sets step and number of the support stirrups from the lattice height and the top bar diameter.
// With Ret_H 400 and Sup_Fi 16, o is 100 and 24 * 16 is 384, so t is 100; the number is ceil(480 /
// 100) + 1 = 6 unless Staf_NumMin is higher.
void TTBS2_CL::StaffeMinimeAppoggio(int numCamp)
{
    const TTBS2_Parametri& T = Tipologia(numCamp);
    if (T.TipoTBS == 2)
        return;
    TTBS2_Geometria& G = Geometria(numCamp);
    const int o = static_cast<int>(std::ceil(std::min(225.0, G.Ret_H / 4.0)));
    const int t = std::min(o, 24 * G.Sup_Fi);
    // A zero height or top diameter gives t = 0, which would divide by zero below; the stirrups
    // then stay as they were.
    if (t <= 0)
        return;
    G.Staf_Step = std::min(T.Staf_c_StepDef, t);
    G.Staf_Num = std::max(T.Staf_NumMin, static_cast<int32_t>(std::ceil(1.2 * G.Ret_H / t)) + 1);
}

void TTBS2_CL::Progetta()
{
    Verifica(true);
    const int n = P_NumCampate();
    if (VF1.V_OK() && VF2.V_OK()) {
        for (int i = 0; i < n; ++i)
            StaffeMinimeAppoggio(i);
        return;
    }
    // A check that was not carried out does not count as failed, so it asks for no step.
    const auto fallita = [](bool fatta, bool ok) { return fatta && !ok; };
    for (int i = 0; i < n; ++i) {
        const TTBS2_Parametri& T = Tipologia(i);
        TTBS2_Geometria& G = Geometria(i);
        // Every step moves a bar, lattice, stirrup or stud size one way
        // towards a bound, so the passes end; the count only guards that.
        for (int passata = 0; passata < 100000; ++passata) {
            // Copies of the results at the start of the pass: the whole chain of steps decides on
            // them, and the recheck at the end rewrites VF1 and VF2 for the next pass.
            const TTBS2_Result_F1 F1 = VF1.Camp.at(static_cast<std::size_t>(i));
            const TTBS2_Result_F2 F2 = VF2.Camp.at(static_cast<std::size_t>(i));
            bool cambiata = false, ferma = false;
            // Runs at most one successful action per pass, so the order of the calls below is the
            // order of priority. If the first failed check finds nothing to change, ferma blocks
            // the later ones and the span's loop ends.
            const auto passo = [&](bool caso, auto&& azione) {
                if (ferma || cambiata || !caso)
                    return;
                cambiata = azione();
                if (!cambiata)
                    ferma = true;
            };
            const auto staffeDaCapo = [&] { CalcolaDefaultStaffeAppoggio(i, true); };

            // Phase 1.
            passo(fallita(F1.V01_Fatta, F1.V01_OK), [&] {
                // The diameter grows first, by 2 at a time; bars are added once it has no room
                // left. With Inf_FiMax 26, a 24 bar becomes 26, and the next failure goes on to
                // the bar count.
                if (G.Inf_Fi + 2 <= T.Inf_FiMax) {
                    G.Inf_Fi = static_cast<uint8_t>(G.Inf_Fi + 2);
                    return true;
                }
                if (G.App_Num + G.Inf_Num + 1 <= T.Inf_NumMax) {
                    ++G.App_Num;
                    // Support bars go in pairs.
                    if ((G.App_Num + G.Inf_Num) % 2 != 0)
                        ++G.App_Num;
                    return true;
                }
                return false;
            });
            passo(fallita(F1.V02_Fatta, F1.V02_OK), [&] { return AumentaArmaturaInferiore(i); });
            // The first failure just sets Sup_Spezzato, which already counts as the change. Later
            // failures enlarge the top bars, and the lattice is tried when those cannot grow.
            passo(fallita(F1.V03_Fatta, F1.V03_OK), [&] {
                bool c = false;
                if (G.Sup_Spezzato)
                    c = AumentaArmaturaSuperiore(i);
                else
                    G.Sup_Spezzato = c = true;
                return c || AumentaReticolare(i, true);
            });
            passo(fallita(F1.V07_Fatta, F1.V07_OK), [&] { return AumentaReticolare(i, false); });
            passo(fallita(F1.V04_Fatta, F1.V04_OK), [&] { return AumentaReticolare(i, false); });
            // For TipoTBS 0 a failed V05 is acted on if Tbs1_ProgVerDefFase1 is set; otherwise it
            // is passed over without blocking the steps after it.
            passo(fallita(F1.V05_Fatta, F1.V05_OK) && (T.TipoTBS != 0 || DG.Tbs1_ProgVerDefFase1), [&] {
                return AumentaArmaturaSuperiore(i) || AumentaArmaturaInferiore(i) ||
                       (DG.ModGrecaDefo && AumentaReticolare(i, false));
            });
            // No step answers this failure: if nothing earlier changed in this pass, it stops the
            // design of the span before phase two is looked at.
            passo(fallita(F1.V06_fatta, F1.V06_OK), [] { return false; });

            // Phase 2.
            passo(fallita(F2.V01_Fatta, F2.V01_OK), [&] {
                if (VerOK(F2.V01_fsMrPOS, 1))
                    return !VerOK(F2.V01_fsMrNEG, 1) && AumentaArmaturaSuperiore(i);
                return AumentaArmaturaInferiore(i);
            });
            passo(fallita(F2.V02_Fatta, F2.V02_OK), [&] {
                if (T.TipoTBS != 2)
                    return AumentaReticolare(i, false);
                // True when the V02_fs_cam factor is below both end factors: with ends 1.2 and 0.9
                // and V02_fs_cam 0.8, the Staf_c_ stirrups are strengthened. On a tie the Staf_
                // ones are.
                const bool mezzo = std::min(F2.V02_fsIn, F2.V02_fsFi) > F2.V02_fs_cam;
                if (mezzo && G.Staf_c_Step - 10 >= T.Staf_StepMin) {
                    G.Staf_c_Step -= 10;
                    // Keeps Staf_Step from being wider than Staf_c_Step. Both steps must be final
                    // before the two counts are worked out again.
                    G.Staf_Step = std::min(G.Staf_Step, G.Staf_c_Step);
                    Calcola_Staf_Num(i);
                    Calcola_Staf_c_Num(i);
                } else if (mezzo && G.Staf_c_Fi + 2 <= T.Staf_FiMax) {
                    G.Staf_c_Fi = static_cast<uint8_t>(G.Staf_c_Fi + 2);
                    // A larger diameter starts again from the default step, so narrowing is tried
                    // afresh before the next increase.
                    G.Staf_c_Step = T.Staf_c_StepDef;
                    staffeDaCapo();
                } else if (!mezzo && G.Staf_Step - 10 >= T.Staf_StepMin) {
                    G.Staf_Step -= 10;
                    Calcola_Staf_Num(i);
                    Calcola_Staf_c_Num(i);
                } else if (!mezzo && G.Staf_Fi + 2 <= T.Staf_FiMax) {
                    G.Staf_Fi = static_cast<uint8_t>(G.Staf_Fi + 2);
                    G.Staf_Step = T.Staf_c_StepDef;
                    staffeDaCapo();
                } else {
                    if (!AumentaReticolare(i, false))
                        return false;
                    // A stronger lattice: the stirrups start again.
                    G.Staf_Fi = G.Staf_c_Fi = std::max<uint8_t>(6, T.Staf_FiDef);
                    G.Staf_Step = G.Staf_c_Step = T.Staf_c_StepDef;
                    staffeDaCapo();
                }
                return true;
            });
            passo(fallita(F2.V03_Fatta, F2.V03_OK), [&] {
                // Studs start at one per section every 1000, then close up by 50 and finally to
                // passoMin. With passoMin 120 the step goes 150, 120, and the next failure puts
                // one more stud in the section and returns to 1000.
                const int32_t passoMin = T.Pioli.Pio_Passo;
                if (G.Pio_NumPerSez == 0)
                    G.Pio_NumPerSez = 1, G.Pio_Step = 1000;
                else if (G.Pio_Step - 50 >= passoMin)
                    G.Pio_Step -= 50;
                else if (G.Pio_Step > passoMin)
                    G.Pio_Step = passoMin;
                else if (G.Pio_NumPerSez + 1 <= T.Pioli.Pio_NumMax)
                    ++G.Pio_NumPerSez, G.Pio_Step = 1000;
                else
                    return false;
                return true;
            });
            passo(fallita(F2.V04_Fatta, F2.V04_OK), [&] {
                bool c = false;
                if (!VerOK(F2.V04_fs_sup_car, 1))
                    c = AumentaArmaturaSuperiore(i);
                if (!VerOK(F2.V04_fs_inf_car, 1))
                    c = AumentaArmaturaInferiore(i);
                return c;
            });
            passo(fallita(F2.V05_Fatta, F2.V05_OK),
                  [&] { return AumentaArmaturaInferiore(i) || AumentaArmaturaSuperiore(i); });
            passo(fallita(F2.V06_Fatta, F2.V06_OK), [&] { return AumentaReticolare(i, false); });

            // Nothing left to change (or no step for what fails, as for a
            // span whose connectors cannot be designed): the span keeps its
            // last bars and its failed checks.
            if (ferma || !cambiata)
                break;
            VerificaFase1();
            VerificaFase2();
            if (VF1.Camp.at(static_cast<std::size_t>(i)).V00_OK() && VF2.Camp.at(static_cast<std::size_t>(i)).V00_OK())
                break;
        }
        // Runs whether the span passed or ran out of steps. For TipoTBS 2 it returns at once, so
        // the stirrups designed above are kept.
        StaffeMinimeAppoggio(i);
    }
}

} // namespace prem
