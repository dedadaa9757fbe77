/*
 * Checks the sections of a column under axial force and bending about two axes, and keeps for each
 * one the combination with the lowest safety factor. The check first tests the geometry, then runs
 * the section engine on each combination, and on request also finds the resisting moments at the
 * two ends. The save step copies that result into the column's record and so must come after it.
 * The capacity-design shear is worked out separately, from end moments laid out by foot and head,
 * axis and sign.
 */
#include "checks/sections/UVerificheSLU2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/contract/UMessaggiVerifica.h"

namespace checks {

namespace {

// The section is in cm but bar diameters are in mm, so dividing by 20 gives the radius in cm and
// the sum is in cm². A 20 mm bar has a radius of 1 cm and adds 3.14 cm².
double AreaFerriSezione(const quarnet::TSezioneNew& s)
{
    double a = 0.0;
    for (const auto& f : s.Ferri)
        a += std::numbers::pi * (f.Diam / 20.0) * (f.Diam / 20.0);
    return a;
}

// The resisting moments about x and about y alone, both signs, at the least
// and the greatest axial force of a check section's combinations: the
// largest of the two (`maxX`...) and the smallest in magnitude (`lmaxX`...).
// The section's domain is convex, so over the whole range of its axial force
// the moment is least at one end of it.
void MomentiResistentiEstremo(const TInputPilastroDeviata& in, const quarnet::TSezioneNew& sezione,
                              const checkdata::TListaCarichiSezione& lista, const quarnet::TMaterialiSLU& mat,
                              float& maxX, float& minX, float& maxY, float& minY, float& lmaxX, float& lminX,
                              float& lmaxY, float& lminY)
{
    // An empty list leaves all eight results at zero, since there is no axial force at which to
    // evaluate the section.
    maxX = minX = maxY = minY = 0;
    lmaxX = lminX = lmaxY = lminY = 0;
    if (lista.empty())
        return;
    float nMin = lista[0].N, nMax = lista[0].N;
    for (const auto& c : lista) {
        nMin = std::min(nMin, c.N);
        nMax = std::max(nMax, c.N);
    }
    quarnet::TRisultatoDeviata r;
    bool primo = true;
    for (const float N : {nMin, nMax}) {
        const struct {
            double mx, my;
        } dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        float v[4];
        for (int k = 0; k < 4; ++k) {
            // The 100 only gives the direction of bending. What is used afterwards is the
            // resistance the engine returns, not a ratio to this moment.
            quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(N, dirs[k].mx * 100.0, dirs[k].my * 100.0, mat, sezione, r);
            // Beyond the axial resistance the section has no moment left.
            const bool nelDominio = r.Esito == quarnet::EsitoSezioneOk && std::fabs(r.NRd - N) <= 1e-6 * std::fabs(N) + 1;
            // The resistance counts only if the engine kept the requested N, within one millionth
            // of it plus 1: at N = 2000000 the gap may be 3. The first two directions bend about x
            // and read MRx, the others about y and read MRy.
            v[k] = nelDominio ? static_cast<float>(in.FattoreMomenti * (k < 2 ? r.MRx : r.MRy)) : 0.0f;
        }
        // The first axial force seeds both envelopes. Starting from the zeros above would pin the
        // smallest magnitudes at 0.
        if (primo) {
            maxX = lmaxX = v[0], minX = lminX = v[1], maxY = lmaxY = v[2], minY = lminY = v[3];
            primo = false;
        } else {
            // Negative moments swap min and max. With +300 and -280 at one end and +220 and -210
            // at the other, maxX is 300 and minX -280, while lmaxX is 220 and lminX -210.
            maxX = std::max(maxX, v[0]), minX = std::min(minX, v[1]);
            maxY = std::max(maxY, v[2]), minY = std::min(minY, v[3]);
            lmaxX = std::min(lmaxX, v[0]), lminX = std::max(lminX, v[1]);
            lmaxY = std::min(lmaxY, v[2]), lminY = std::max(lminY, v[3]);
        }
    }
}

void ScriviF(checkdata::TMomResELEMENTO& e, std::size_t off, double v) { e.Set<float>(off, static_cast<float>(v)); }

} // namespace

// Works on input section indices: sorgenti maps each output row to its input section, so k
// addresses the results while s addresses loads, materials, abscissae and check sections. A failed
// geometry check returns early with factor 0; a failed combination does not stop the others.
void VerificaSezionePilastroPressoflessioneDeviata(const TInputPilastroDeviata& in,
                                                   const checkdata::TCARICHIELEMENTO& carichi,
                                                   TOutPilastroDeviata& out)
{
    out = {};
    const std::size_t nSez = carichi.size();
    std::vector<int> sorgenti;
    // With five sections this gives 0 and 4; with a single one it gives 0 twice, so the output
    // still has two rows.
    if (in.SoloEstremi && nSez > 0)
        sorgenti = {0, static_cast<int>(nSez) - 1};
    else
        for (std::size_t k = 0; k < nSez; ++k)
            sorgenti.push_back(static_cast<int>(k));
    out.SezioneDiEntrata = sorgenti;
    out.Slu.assign(sorgenti.size(), std::vector<checkdata::TMomResELEMENTO>(1));

    int controllo = quarnet::ControllaSezione(in.Sezione);
    // Stops at the first section that fails, so the code reported is that of the first defect.
    for (std::size_t k = 0; k < in.SezioniVerifica.size() && controllo == quarnet::EsitoSezioneOk; ++k)
        controllo = quarnet::ControllaSezione(in.SezioniVerifica[k]);
    if (controllo != quarnet::EsitoSezioneOk) {
        // Nothing can be said of a section without concrete or with bars in the
        // air: the column must not pass.
        out.EsitoSezione = controllo;
        out.Messaggio = quarnet::TestoEsitoSezione(controllo);
        out.Codici[0] = CodiceDatiNonCorretti;
        out.Codici[1] = CodiceSluNonVerificata;
        out.CoeffSicMin = 0.0;
        out.Verificata = false;
        return;
    }
    out.Codici[56] = 1; // the safety factors are computed
    quarnet::TRisultatoDeviata r;
    for (std::size_t k = 0; k < sorgenti.size(); ++k) {
        const int s = sorgenti[k];
        auto& e = out.Slu[k][0];
        const double x = static_cast<std::size_t>(s) < in.Ascisse.size() ? in.Ascisse[static_cast<std::size_t>(s)] : 0.0;
        // Starts at the largest float so that the first combination with a lower factor fills the
        // record.
        double governa = std::numeric_limits<float>::max();
        const auto& lista = carichi[static_cast<std::size_t>(s)];
        const quarnet::TMaterialiSLU& mat = in.MaterialiSezione(static_cast<std::size_t>(s));
        const quarnet::TSezioneNew& sezione = in.SezioneVerifica(static_cast<std::size_t>(s));
        const double As = AreaFerriSezione(sezione);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const auto& c = lista[i];
            double cs;
            // Practically unloaded: the engine is skipped and the sentinel factor is assigned.
            // Resetting r keeps the resistances of the previous combination out of the record.
            if (std::fabs(c.M1) <= MomentoNulloPilastro && std::fabs(c.M2) <= MomentoNulloPilastro &&
                std::fabs(c.N) <= 1.0f) {
                cs = quarnet::SentinellaCoeffSic;
                r = {};
                r.CoeffSic = cs;
                r.Verificata = true;
            } else {
                // Null moments with an axial force still check the axial
                // resistance: a squashed column must not read as unloaded.
                const bool momentiNulli =
                    std::fabs(c.M1) <= MomentoNulloPilastro && std::fabs(c.M2) <= MomentoNulloPilastro;
                if (in.Circolare && !momentiNulli) {
                    // The resultant about x, then back along the acting moment.
                    const double M = std::hypot(double(c.M1), double(c.M2));
                    // A circular section resists alike in every direction, so one run with the
                    // resultant is enough. M cannot be zero here because at least one moment
                    // exceeds the null threshold. With M1 = 30, M2 = 40 and MR = 100, M is 50 and
                    // the components become 60 and 80.
                    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(c.N, M, 0.0, mat, sezione, r);
                    const double MR = std::hypot(r.MRx, r.MRy);
                    r.MRx = MR * c.M1 / M;
                    r.MRy = MR * c.M2 / M;
                } else {
                    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(c.N, momentiNulli ? 0.0 : c.M1,
                                                            momentiNulli ? 0.0 : c.M2, mat, sezione, r);
                }
                // The jacket's cut acts on the moments only (the ratio of a
                // bending case is MR/MEd at the case's N).
                if (in.FattoreMomenti != 1.0 && !momentiNulli && r.Esito == quarnet::EsitoSezioneOk) {
                    // The verdict must be taken again after scaling: a factor of 1.1 cut by 0.9
                    // becomes 0.99 and no longer passes. The sentinel is left unscaled so that it
                    // can still be recognised.
                    r.MRx *= in.FattoreMomenti;
                    r.MRy *= in.FattoreMomenti;
                    if (r.CoeffSic < quarnet::SentinellaCoeffSic)
                        r.CoeffSic *= in.FattoreMomenti;
                    r.Verificata = r.CoeffSic >= 1.0;
                }
                // A factor of 0 makes the failed combination govern its section and also sets the
                // not-verified code below. With several failures, the outcome and message kept are
                // those of the last one.
                if (r.Esito != quarnet::EsitoSezioneOk) {
                    out.EsitoSezione = r.Esito;
                    out.Messaggio = quarnet::TestoEsitoSezione(r.Esito);
                    out.Codici[0] = CodiceDatiNonCorretti;
                    r.CoeffSic = 0.0;
                    r.Verificata = false;
                }
                cs = r.CoeffSic;
            }
            if (cs < 1.0)
                out.Codici[1] = CodiceSluNonVerificata;
            // The strict comparison keeps the first of equal factors: with 1.8, 1.2 and 1.2 the
            // record holds combination 1, counted from zero.
            if (cs < governa) {
                governa = cs;
                // Cleared before writing, so nothing from the combination it replaces survives.
                e = {};
                ScriviF(e, MomRes::N, c.N);
                ScriviF(e, MomRes::Mx, c.M1);
                ScriviF(e, MomRes::My, c.M2);
                ScriviF(e, MomRes::NRd, r.NRd);
                ScriviF(e, MomRes::MRx, r.MRx);
                ScriviF(e, MomRes::MRy, r.MRy);
                ScriviF(e, MomRes::CoeffSic, cs);
                e.Set<uint8_t>(MomRes::Campo, r.Campo);
                ScriviF(e, MomRes::Ascissa, x);
                ScriviF(e, MomRes::AreaFerri, As);
                ScriviF(e, MomRes::EpsC, r.EpsC);
                ScriviF(e, MomRes::EpsS, r.EpsS);
                e.Set<int32_t>(MomRes::Combinazione, static_cast<int32_t>(i));
            }
        }
        // A section without combinations gets the sentinel factor and raises no code, so it does
        // not fail the column.
        if (lista.empty()) {
            ScriviF(e, MomRes::CoeffSic, quarnet::SentinellaCoeffSic);
            ScriviF(e, MomRes::Ascissa, x);
            ScriviF(e, MomRes::AreaFerri, As);
            governa = quarnet::SentinellaCoeffSic;
        }
        out.CoeffSicMin = std::min(out.CoeffSicMin, governa);
    }
    // Must follow the loop, as any combination of any section may have set these two codes. Code
    // 56 is only a flag and takes no part.
    out.Verificata = out.Codici[0] == CodiceVerifica::Ok && out.Codici[1] == CodiceVerifica::Ok;
    // The first input section is the foot and the last the head, taken from the full input even
    // when only the ends were checked. Both are computed whether or not the column passed.
    if (in.MomentiEstremi && nSez > 0) {
        auto& me = out.MomentiEstremi;
        auto& ml = out.MomentiEstremiMinimi;
        MomentiResistentiEstremo(in, in.SezioneVerifica(0), carichi.front(), in.MaterialiSezione(0), me.PiedeMaxX,
                                 me.PiedeMinX, me.PiedeMaxY, me.PiedeMinY, ml.PiedeMaxX, ml.PiedeMinX, ml.PiedeMaxY,
                                 ml.PiedeMinY);
        MomentiResistentiEstremo(in, in.SezioneVerifica(nSez - 1), carichi.back(), in.MaterialiSezione(nSez - 1),
                                 me.TestaMaxX, me.TestaMinX, me.TestaMaxY, me.TestaMinY, ml.TestaMaxX, ml.TestaMinX,
                                 ml.TestaMaxY, ml.TestaMinY);
    }
}

void SalvaVerificaPilastroDeviata(const TOutPilastroDeviata& out, const std::vector<int>& nSez,
                                  const std::vector<float>& luci, const checkdata::TOpzioniSalvaColonna& o,
                                  checkdata::TColonnaPreFleSLU blocco)
{
    using P = checkdata::TColonnaPreFleSLU;
    // Marks the check as carried out, not as passed; the outcome is in the codes that follow.
    blocco.SetBool(P::Eseguita, true);
    for (std::size_t i = 0; i < out.Codici.size(); ++i)
        blocco.SetB(P::EsitoVerificaSlu + i, out.Codici[i]);
    const auto& me = out.MomentiEstremi;
    const float estremi[8] = {me.PiedeMaxX, me.PiedeMinX, me.PiedeMaxY, me.PiedeMinY,
                              me.TestaMaxX, me.TestaMinX, me.TestaMaxY, me.TestaMinY};
    // Eight consecutive floats of 4 bytes, foot before head, x before y, maximum before minimum.
    // The order of the array is therefore the record's layout: index 5, the head's minimum about
    // x, lands at offset 20.
    for (std::size_t i = 0; i < 8; ++i)
        blocco.Set<float>(P::MomResEstr + 4 * i, estremi[i]);
    if (!out.Slu.empty())
        checkdata::SalvaValResSezColonna(nSez, luci, out.Slu, nullptr, o, blocco);
}

// Shear in equilibrium with the resisting moments at both ends over the length lp, raised by the
// overstrength factor. Moments and lp must share the same length unit.
bool TaglioGerarchiaPilastro(const TMomRes_EstremiPil& m, double lp, vantor::TNormativa norma, int classe,
                             TTaglioGerarchiaPilastro& v)
{
    v = {};
    // Written as a negation so that a NaN length is refused along with zero and negative ones; v
    // is then left at its defaults.
    if (!(lp > 0))
        return false;
    v.GammaRd = checkdata::FattoreSovraresistenza(norma, classe, false);
    auto mag = [](float a, float b) { return std::max(std::fabs(double(a)), std::fabs(double(b))); };
    // Moments about x give the shear along y, and the reverse below. Each end contributes its
    // larger magnitude of either sign: with a foot of 200 and -180, a head of 150 and -160, lp = 3
    // and a factor of 1.1, the shear is 1.1 × (200 + 160) / 3 = 132.
    v.VEdY = v.GammaRd * (mag(m.PiedeMaxX, m.PiedeMinX) + mag(m.TestaMaxX, m.TestaMinX)) / lp;
    v.VEdX = v.GammaRd * (mag(m.PiedeMaxY, m.PiedeMinY) + mag(m.TestaMaxY, m.TestaMinY)) / lp;
    return true;
}

} // namespace checks
