// Shear-torsion check and stirrup design of a member by zones, with the
// spacing search loops (tighten failing zones, design for the shear-torsion
// interaction, open zones with spare capacity, move the zone boundaries).
#include <algorithm>
#include <cmath>

#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"

namespace checks {

namespace {

// Every search loop of this file is bounded by a spacing limit; these counts
// guard against limits that are not numbers or steps that do not move.
constexpr int MaxIterazioniPasso = 10000;
constexpr int MaxIterazioniInterazione = 2000;
// Bounds both the rounds and the moves inside one round of OttimizzaConfiniConci.
constexpr int MaxSpostamentiConfini = 1000;

bool Passa(float r) { return r >= 1.0f || std::isnan(r); }   // a NaN passes (after a reduction)
// The comparison is strict: a ratio of exactly 1 passes the check but leaves nothing to spend on a
// wider spacing.
bool Oltre(float r) { return r > 1.0f || std::isnan(r); }    // eligible for widening

// State of one design run. Spacings, lengths, boundaries, actions and ris describe the same
// layout, so code that changes one of them has to refresh or restore the others. The struct is
// filled by position in VerificaProgettoStaffeConci, hence the order of the fields matters.
struct THub {
    const THubIn& in;
    float& ctgTorsione;
    int n;                   // zones
    TMatS passi, lunghezze;  // 1 x n
    TVettS ascisse;          // zone boundaries
    TAzioni A, B, C;         // zone actions (1 x n)
    TMatS armTot;
    TTaglioConciOut ris;     // working results
    TMatS interazione;       // 1 x n
    // Refers to the caller's own vector, which therefore follows each accepted state during the
    // search and not only at the end.
    TVettS& passiChiamante;
    float step;

    // One run of the check by segments at the given spacings and range.
    TTaglioConciOut Verifica(const TMatS& p, float c0, float c1, const TAzioni* azioniA = nullptr)
    {
        // Works on a copy because VerificaTaglioConciElemento rewrites its input; in.Check has to
        // stay intact for the next trial. The member is passed as a single row of n zones.
        TTaglioConciIn c = in.Check;
        c.n = 1;
        c.nTratti = {n};
        c.Passi = p;
        c.LunghezzeZone = lunghezze;
        c.ArmTot = armTot;
        c.AzioniA = azioniA ? *azioniA : A;
        c.AzioniB = B;
        c.AzioniC = C;
        // Passing the same value twice fixes the inclination, which is how the search loops keep
        // successive trials comparable.
        c.CtgTetaIniz = c0;
        c.CtgTetaMax = c1;
        TTaglioConciOut o;
        VerificaTaglioConciElemento(c, ctgTorsione, o);
        return o;
    }

    // Zone actions and ArmTot for the current boundaries.
    void Raccogli()
    {
        // The extreme actions depend on where the zones begin and end, so this has to run again
        // after every change of ascisse and before the next check.
        TEstremiZone e;
        EstremiZoneConciSomma(in.TipoElem, in.TipoSoll, in.NumConci, in.AzioniConci, in.AzioniConci2, in.ValoriA,
                              in.ValoriB, ascisse, in.Check.L, n, in.CallBack, e);
        A = {TVettAzioni(e.TC)};
        B = {TVettAzioni(e.TD)};
        armTot = {e.Min1};
        // Values at or above the limit mean that no figure applies, and they are passed on as
        // zero.
        for (float& v : armTot[0])
            if (v >= LimiteNonApplicabile)
                v = 0.0f;
        // Without separate actions for the second evaluation C repeats A, so it has n zones in
        // either case.
        if (in.Check.SecondaValutazione == 1 && !in.AzioniConciSld.empty()) {
            TEstremiZone e2;
            EstremiZoneConciSomma(in.TipoElem, TCallBack_Soll_Sld, in.NumConci, in.AzioniConciSld, in.AzioniConci2,
                                  in.ValoriA, in.ValoriB, ascisse, in.Check.L, n, in.CallBack, e2);
            C = {TVettAzioni(e2.TC)};
        } else {
            C = A;
        }
    }
    static std::vector<TAzione> TVettAzioni(const TAzioniPunti& t) { return t; }

    float Rapporto(const TMatS& m, std::size_t i) const
    {
        // A result that was not produced reads as not verified instead of causing an access out of
        // range.
        return m.empty() || i >= m[0].size() ? RapportoNonVerificato : m[0][i];
    }
    // The caller's predicate decides how strict the test is and what a NaN means; the same five
    // ratios are used throughout the search.
    bool CinquePassano(const TTaglioConciOut& o, std::size_t i, bool (*test)(float)) const
    {
        return test(Rapporto(o.Rapporto1, i)) && test(Rapporto(o.Rapporto2, i)) && test(Rapporto(o.RapportoT, i)) &&
               test(Rapporto(o.RapportoCiclico1, i)) && test(Rapporto(o.RapportoCiclico2, i));
    }
    // The working results take the accepted state by deep copies.
    void Accetta(const TTaglioConciOut& o)
    {
        // The spacings in passi must already be those that produced o, since they are copied to
        // the caller together with the results.
        ris = o;
        passiChiamante = passi[0];
    }
    void InterazioneNeutra() { interazione.assign(1, TVettS(static_cast<std::size_t>(n), RapportoNonVerificato)); }

    // Rates the shear-torsion interaction of zone i alone. When inter arrives empty the other
    // zones receive the neutral ratio, so only entry i is meaningful to the caller.
    void VerificaInterazioneConcio(std::size_t i, const TTaglioConciOut& o, TMatS& inter, TMatI& codici) const
    {
        if (inter.empty())
            inter.assign(1, TVettS(static_cast<std::size_t>(n), RapportoNonVerificato));
        inter[0].resize(static_cast<std::size_t>(n), RapportoNonVerificato);
        auto dir = [](double V, double VR, double T, double TR) -> float {
            // A demand on a zero resistance fails; 0/0 adds nothing.
            double t = 0.0;
            if (VR != 0.0)
                t += std::fabs(V / VR);
            else if (V != 0.0)
                return 0.0f;
            // A torsion demand with no torsion resistance is a failure here, whereas
            // InterazioneDirezione leaves the term out.
            if (TR != 0.0)
                t += std::fabs(T / TR);
            else if (T != 0.0)
                return 0.0f;
            return std::fabs(t) <= 1e-5 ? RapportoNonVerificato : static_cast<float>(1.0 / t);
        };
        const float T = o.T.at(0).at(i), TR = o.TRd.at(0).at(i);
        const float r = std::min(dir(o.V1.at(0).at(i), o.VRTot1.at(0).at(i), T, TR),
                                 dir(o.V2.at(0).at(i), o.VRTot2.at(0).at(i), T, TR));
        inter[0][i] = r;
        // Code 59 is entered only where no other detailing code is present, so an earlier finding
        // is not hidden.
        if (r < 1.0f && !codici.empty() && i < codici[0].size() && codici[0][i] == 0)
            codici[0][i] = 59;
    }

    // Takes the failing zones one after the other and tightens each by one step at a time until
    // its five ratios pass or the minimum spacing is reached.
    void RiduciPassoStaffeConci(float ctg)
    {
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            // A NaN does not satisfy this test, so such a zone enters the loop; after a reduction
            // Passa lets a NaN through and ends it.
            if (CinquePassano(ris, i, [](float r) { return r >= 1.0f; }))
                continue;
            for (int k = 0; k < MaxIterazioniPasso; ++k) {
                passi[0][i] -= step;
                // With a step of 10 and a minimum of 50, a zone at 60 is tried at 50; the next
                // value, 40, is undone and the zone stays at 50. The negated form also stops on a
                // NaN.
                if (!(passi[0][i] >= in.Check.PassoMin)) {
                    passi[0][i] += step;
                    break;
                }
                // Accepted even if the zone still fails, so that ris matches the tightest spacing
                // tried when the minimum ends the search.
                Accetta(Verifica(passi, ctg, ctg));
                if (CinquePassano(ris, i, Passa))
                    break;
            }
        }
    }

    // Interaction ratio used while designing. Directions that are not requested are neutral, and a
    // shear demand on zero resistance gives 0.
    float InterazioneProgetto(const TTaglioConciOut& o, std::size_t i) const
    {
        const double T = o.T.at(0).at(i);
        double TR = o.TRd.at(0).at(i);
        // Keeps the division defined. With T = 5 and TR = 0 the torsion term becomes 50 and the
        // ratio falls to at most 0.02, so the zone fails; with T = 0 it adds nothing.
        if (std::fabs(TR) <= 0.1)
            TR = 0.1;
        auto dir = [&](uint8_t flag, double V, double VR) -> float {
            if (flag != 1)
                return RapportoNonVerificato;
            if (VR == 0.0 && V != 0.0)
                return 0.0f;
            const double t = (VR != 0.0 ? std::fabs(V / VR) : 0.0) + std::fabs(T / TR);
            return std::fabs(t) <= 1e-5 ? RapportoNonVerificato : static_cast<float>(1.0 / t);
        };
        return std::min(dir(in.Check.FlagDir1, o.V1.at(0).at(i), o.VRTot1.at(0).at(i)),
                        dir(in.Check.FlagDir2, o.V2.at(0).at(i), o.VRTot2.at(0).at(i)));
    }

    // Raises the interaction ratio of failing zones by checking them with an artificially larger
    // torsion, which reserves more stirrup area for it, and by tightening the spacing when the
    // enlarged torsion no longer passes.
    void ProgettaInterazioneTaglioTorsione(float ctg)
    {
        InterazioneNeutra();
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            interazione[0][i] = InterazioneProgetto(ris, i);
        TAzioni amplificate = A;
        // The factor counts tenths: 10 stands for 1.0, and the first call to scala makes it 1.1.
        // It multiplies the original moment in A each time, so increments do not compound.
        std::vector<int> fattore(static_cast<std::size_t>(n), 10);
        auto scala = [&](std::size_t i) {
            ++fattore[i];
            amplificate[0][i][5] = 0.1 * fattore[i] * A[0][i][5];
        };
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            if (!(interazione[0][i] < 1.0f))
                continue;
            for (int k = 0; k < MaxIterazioniInterazione; ++k) {
                bool ridotto = false;
                const TTaglioConciOut o1 = Verifica(passi, ctg, ctg, &amplificate);
                // While shear and torsion both have room at the current spacing, the torsion is
                // raised by another tenth; only when one of them is exhausted does the spacing
                // shrink.
                if (Rapporto(o1.Rapporto1, i) > 1.0f && Rapporto(o1.Rapporto2, i) > 1.0f &&
                    Rapporto(o1.RapportoT, i) > 1.0f) {
                    scala(i);
                } else {
                    passi[0][i] -= step;
                    // The step that would go below the minimum is undone and ends the work on this
                    // zone, whatever its ratio is.
                    if (passi[0][i] < in.Check.PassoMin) {
                        passi[0][i] += step;
                        break;
                    }
                    ridotto = true;
                }
                const TTaglioConciOut o2 = Verifica(passi, ctg, ctg, &amplificate);
                // A trial that does not clear all three ratios is not accepted. The next turn
                // starts from its spacing and torsion, finds the same shortage and tightens again.
                if (!(Rapporto(o2.Rapporto1, i) > 1.0f && Rapporto(o2.Rapporto2, i) > 1.0f &&
                      Rapporto(o2.RapportoT, i) > 1.0f))
                    continue;
                Accetta(o2);
                // The amplified torsion only reserves more of the legs for
                // torsion; the acting moment the zone reports, and rates
                // itself against, is the real one.
                for (std::size_t z = 0; z < ris.T.at(0).size(); ++z)
                    ris.T[0][z] = static_cast<float>(std::fabs(A.at(0).at(z)[5]));
                interazione[0][i] = InterazioneProgetto(ris, i);
                if (interazione[0][i] >= 1.0f)
                    break;
                // The tighter spacing was accepted but the interaction still falls short, so the
                // torsion is raised at once for the next turn.
                if (ridotto)
                    scala(i);
            }
        }
        // Rates torsion again for every zone against the acting moment, because the ratios in ris
        // may come from an amplified one. For T = 20 and TR = 30 the result is 1.5.
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            const float T = ris.T.at(0).at(i), TR = ris.TRd.at(0).at(i);
            float r;
            // With neither demand nor resistance the ratio is set just above 1, so the strict
            // tests of the widening loop do not exclude the zone.
            if (std::fabs(T) <= 1e-5f && std::fabs(TR) <= 1e-5f)
                r = 1.000001f;
            else if (std::fabs(T) <= 1e-5f)
                r = TR / 1e-5f;
            else
                r = TR / T;
            ris.RapportoT.at(0).at(i) = r;
            if (interazione[0][i] < 1.0f && ris.CodiciDettagli.at(0).at(i) == 0)
                ris.CodiciDettagli[0][i] = 59;
        }
    }

    // Uses up spare capacity: each zone is widened step by step as long as the check at the new
    // spacing still holds, and the first unsuccessful step is taken back.
    void AumentaPassoStaffeConci(float ctg)
    {
        const bool conInterazione = (in.Check.Norma == vantor::TNormativa::DM2008 || in.Check.Norma == vantor::TNormativa::DM2018) && in.InterazioneRichiesta == 1 &&
                                    in.Check.FlagTorsione == 1;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            // All five ratios and the interaction must exceed 1 before a zone is tried, so
            // interazione has to be filled before this method runs.
            if (!(CinquePassano(ris, i, Oltre) && Oltre(Rapporto(interazione, i))))
                continue;
            for (int k = 0; k < MaxIterazioniPasso; ++k) {
                passi[0][i] += step;
                TTaglioConciOut o = Verifica(passi, ctg, ctg);
                TMatS inter;
                if (conInterazione)
                    VerificaInterazioneConcio(i, o, inter, o.CodiciDettagli);
                else
                    inter.assign(1, TVettS(static_cast<std::size_t>(n), RapportoNonVerificato));
                // Any detailing code on the zone blocks the widening, including the 59 that
                // VerificaInterazioneConcio may just have added.
                int32_t c = 0;
                for (const auto& riga : o.CodiciDettagli)
                    if (i < riga.size() && riga[i] > 0)
                        c = riga[i];
                // Stricter than the entry test, since a NaN is refused here. With PassoIniz = 200
                // and a step of 10, a zone at 190 can reach 200, but 210 is rejected.
                const bool ok = CinquePassano(o, i, [](float r) { return r > 1.0f; }) && c == 0 &&
                                Rapporto(inter, i) > 1.0f && passi[0][i] <= in.Check.PassoIniz;
                if (!ok) {
                    // Only the spacing needs restoring, because ris and interazione are updated
                    // after a successful trial.
                    passi[0][i] -= step;
                    break;
                }
                // Other zones keep their interaction ratios.
                if (!inter.empty() && !interazione.empty() && i < inter[0].size())
                    interazione[0][i] = inter[0][i];
                Accetta(o);
            }
        }
    }

    // Lengthens the two end zones at the expense of the middle one for as long as this saves
    // stirrups. It applies only to three zones with two boundaries.
    void OttimizzaConfiniConci(float ctg)
    {
        if (n != 3 || ascisse.size() != 2 || in.NumConci < 1)
            return;
        int32_t N0 = 0;
        ContaStaffeConci(passi[0], lunghezze[0], N0);
        // Half a segment, rounded to a multiple of 10: for L = 6000 and 20 segments, 6000 / 400 =
        // 15 gives d = 150. Very short segments round to 0 and the search is not started.
        const float d = 10.0f * std::round(in.Check.L / (20.0f * static_cast<float>(in.NumConci)));
        if (!(d > 0.0f))
            return;
        bool spostato = true;
        for (int giro = 0; giro < MaxSpostamentiConfini && spostato; ++giro) {
            spostato = false;
            for (int mossa = 0; mossa < MaxSpostamentiConfini; ++mossa) {
                // Snapshot of everything that Raccogli and AumentaPassoStaffeConci can change in
                // this struct, so that a rejected move can be undone completely.
                const TMatS lungPrima = lunghezze, passiPrima = passi;
                const TVettS ascPrima = ascisse;
                const TTaglioConciOut risPrima = ris;
                const TMatS interPrima = interazione;
                const TAzioni APrima = A, BPrima = B, CPrima = C;
                const TMatS armPrima = armTot;
                auto& l = lunghezze[0];
                // The middle zone gives d to each side, so the total is unchanged. With d = 150,
                // lengths 1000, 4000, 1000 become 1150, 3700, 1150 and the boundaries go from 1000
                // and 5000 to 1150 and 4850.
                l[0] += d;
                l[1] -= d;
                ascisse[0] += d;
                l[2] += d;
                l[1] -= d;
                ascisse[1] -= d;
                // At this point only lengths and boundaries have been touched, so restoring those
                // two is enough.
                if (l[0] < 10.0f || l[1] < 10.0f || l[2] < 10.0f) {
                    copyMatS(lungPrima, lunghezze);
                    ascisse = ascPrima;
                    break;
                }
                Raccogli();
                AumentaPassoStaffeConci(ctg);
                int32_t N1 = 0;
                ContaStaffeConci(passi[0], lunghezze[0], N1);
                uint8_t cambiati = 0;
                PassiStaffeCambiati(passi, passiPrima, cambiati);
                float minimo = LimiteNonApplicabile;
                for (const TMatS* m : {&ris.Rapporto1, &ris.Rapporto2, &ris.RapportoT, &ris.RapportoCiclico1,
                                       &ris.RapportoCiclico2, &interazione})
                    for (float v : m->empty() ? TVettS{} : (*m)[0])
                        minimo = std::min(minimo, v);
                // A move is kept only if some spacing changed, the stirrup count dropped and no
                // ratio is below 1. A NaN does not lower minimo, because the comparison inside
                // std::min is false for it.
                if (cambiati == 1 && N1 < N0 && minimo >= 1.0f) {
                    N0 = N1;
                    spostato = true;
                    continue;
                }
                copyMatS(lungPrima, lunghezze);
                ascisse = ascPrima;
                copyMatS(passiPrima, passi);
                ris = risPrima;
                copyMatS(interPrima, interazione);
                A = APrima, B = BPrima, C = CPrima;
                armTot = armPrima;
                // Accetta may have already handed the rejected spacings to the caller, so they are
                // put back as well.
                passiChiamante = passi[0];
                break;
            }
        }
    }
};

} // namespace

float PassoRicercaStaffe(float base)
{
    // Rounds up to a multiple of 10, ignoring an excess of less than about 0.99: 20 gives 20, 20.5
    // gives 20 and 25 gives 30.
    const float s = 10.0f * std::trunc((base + 9.01f) / 10.0f);
    // A base below 0.99 would give a step of 0, with which no search ends.
    return s >= 10.0f ? s : 10.0f;
}

// Each zone counts its whole intervals plus one: a length of 1000 at spacing 150 gives 6 + 1 = 7.
// A stirrup on a shared boundary is counted by both zones, and a zone without a positive spacing
// counts as one.
void ContaStaffeConci(const TVettS& passi, const TVettS& lunghezze, int32_t& conta)
{
    conta = 0;
    for (std::size_t j = 0; j < passi.size() && j < lunghezze.size(); ++j)
        conta += (passi[j] > 0.0f ? static_cast<int32_t>(std::trunc(lunghezze[j] / passi[j])) : 0) + 1;
}

void PassiStaffeCambiati(const TMatS& a, const TMatS& b, uint8_t& cambiati)
{
    cambiati = 0;
    if (a.empty())
        return;
    for (std::size_t j = 0; j < a[0].size(); ++j) {
        // Exact comparison of the first rows. A NaN or a missing entry in b counts as a change,
        // while an empty a reports none.
        const bool diverso = b.empty() || j >= b[0].size() || !(a[0][j] == b[0][j]);
        if (diverso) {
            cambiati = 1;
            return;
        }
    }
}

// Runs the full check at uniform spacings from the widest to the narrowest, 10 apart, and records
// the inclination and the resistances of the first zone. ScegliCtgTetaConci relies on this order.
void CostruisciTabellaCtgTeta(const TTaglioConciIn& check, float ctgTorsione, TCtgTetaTaglioTorsione& tabella)
{
    tabella.clear();
    const float sMax = check.PassoIniz, sMin = check.PassoMin;
    float s = sMax;
    for (int k = 0; k < MaxIterazioniPasso && s >= sMin; ++k, s -= 10.0f) {
        // Both the input and ctgT are fresh copies on each turn, so one row cannot influence the
        // next and the caller's ctgTorsione is not altered.
        TTaglioConciIn c = check;
        for (auto& riga : c.Passi)
            std::fill(riga.begin(), riga.end(), s);
        float ctgT = ctgTorsione;
        TTaglioConciOut o;
        VerificaTaglioConciElemento(c, ctgT, o);
        TCtgTetaTaglioTorsioneRec r;
        r.Passo = s;
        r.CtgTeta = o.CtgTeta1;
        if (!o.VRTot1.empty() && !o.VRTot1[0].empty())
            r.VR1 = o.VRTot1[0][0];
        if (!o.VRTot2.empty() && !o.VRTot2[0].empty())
            r.VR2 = o.VRTot2[0][0];
        tabella.push_back(r);
    }
}

// Assigns each zone the inclination of the widest tabulated spacing that carries its shear, then
// returns the smallest over all zones and both directions. The result cannot exceed c0.
void ScegliCtgTetaConci(uint8_t flagDir1, uint8_t flagDir2, const TVettS& V1, float c0, const TVettS& V2,
                        const TCtgTetaTaglioTorsione& tabella, float& ctg)
{
    const std::size_t n = std::max(V1.size(), V2.size());
    TVettS y(n, 1.0f), z(n, 1.0f);
    auto direzione = [&](uint8_t flag, const TVettS& V, TVettS& w, float TCtgTetaTaglioTorsioneRec::*VR) {
        if (!tabella.empty()) {
            std::size_t k = 0;
            // Fallback for zones that no row can carry: the row with the greatest resistance, and
            // on a tie the later one, which has the narrower spacing.
            for (std::size_t r = 0; r < tabella.size(); ++r)
                if (tabella[r].*VR >= tabella[k].*VR)
                    k = r;
            std::fill(w.begin(), w.end(), tabella[k].CtgTeta);
        }
        if (flag != 1) {
            std::fill(w.begin(), w.end(), c0);
            return;
        }
        // With rows of resistance 100 (ctg 2.5) and 110 (ctg 2.4), a shear of 105 takes 2.4. The
        // first sufficient row wins because the table starts at the widest spacing.
        for (std::size_t j = 0; j < w.size() && j < V.size(); ++j)
            for (const auto& r : tabella)
                if (r.*VR >= V[j]) {
                    w[j] = r.CtgTeta;
                    break;
                }
    };
    direzione(flagDir1, V1, y, &TCtgTetaTaglioTorsioneRec::VR1);
    direzione(flagDir2, V2, z, &TCtgTetaTaglioTorsioneRec::VR2);
    ctg = c0;
    for (float v : y)
        ctg = std::min(ctg, v);
    for (float v : z)
        ctg = std::min(ctg, v);
}

// Drives the design: gather actions, choose the inclination, tighten, design the interaction,
// widen, move boundaries. Zero zones or a length count different from the spacing count return
// with the results untouched.
void VerificaProgettoStaffeConci(const THubIn& in, TVettS& lunghezze, TVettS& passi, TVettS& ascisse,
                                 float& ctgTorsione, TRisultatiZone& ris, TMatI& codici)
{
    const int n = static_cast<int>(passi.size());
    if (n < 1 || lunghezze.size() != passi.size())
        return;
    THub h{in, ctgTorsione, n, {}, {}, ascisse, {}, {}, {}, {}, {}, {}, passi, PassoRicercaStaffe(in.Check.PassoStep)};
    // Has to come before h.passi copies the vector, otherwise the search would start from the
    // caller's spacings.
    if (in.PartenzaPassoMax == 1)
        std::fill(passi.begin(), passi.end(), in.Check.PassoIniz);
    h.passi = {passi};
    h.lunghezze = {lunghezze};
    h.Raccogli();

    TTaglioConciIn base = in.Check;
    base.n = 1;
    base.nTratti = {n};
    base.Passi = h.passi;
    base.LunghezzeZone = h.lunghezze;
    base.ArmTot = h.armTot;
    base.AzioniA = h.A;
    base.AzioniB = h.B;
    base.AzioniC = h.C;
    TCtgTetaTaglioTorsione tabella;
    CostruisciTabellaCtgTeta(base, ctgTorsione, tabella);

    // This first run over the whole inclination range supplies the zone shears that the choice
    // from the table needs; the run after it fixes the chosen value.
    h.ris = h.Verifica(h.passi, in.Check.CtgTetaIniz, in.Check.CtgTetaMax);
    float ctg = in.Check.CtgTetaMax;
    ScegliCtgTetaConci(in.Check.FlagDir1, in.Check.FlagDir2, h.ris.V1.at(0), in.Check.CtgTetaMax, h.ris.V2.at(0),
                       tabella, ctg);
    h.ris = h.Verifica(h.passi, ctg, ctg);
    // The loops work at the governing inclination of the latest check.
    auto ctgCorrente = [&] { return h.ris.CtgTeta1 > 0.0f ? h.ris.CtgTeta1 : ctg; };
    // Zones must first be brought to pass before spare capacity is sought, because the widening
    // loop skips a zone with a ratio below 1.
    h.RiduciPassoStaffeConci(ctgCorrente());
    if ((in.Check.Norma == vantor::TNormativa::DM2008 || in.Check.Norma == vantor::TNormativa::DM2018) && in.InterazioneRichiesta == 1 && in.Check.FlagTorsione == 1)
        h.ProgettaInterazioneTaglioTorsione(ctgCorrente());
    else
        h.InterazioneNeutra();
    h.AumentaPassoStaffeConci(ctgCorrente());
    h.OttimizzaConfiniConci(ctgCorrente());

    // Lengths and boundaries are worked on as copies inside h, so the caller's vectors receive the
    // final layout only here.
    passi = h.passi[0];
    lunghezze = h.lunghezze[0];
    ascisse = h.ascisse;
    codici = h.ris.CodiciDettagli;

    const TTaglioConciOut& o = h.ris;
    // A matrix that was not produced becomes an empty vector instead of an access to a missing
    // row.
    auto riga = [](const TMatS& m) { return m.empty() ? TVettS{} : m[0]; };
    const TVettS neutro(static_cast<std::size_t>(n), RapportoNonVerificato);
    ris.N = riga(o.N);
    ris.V1 = riga(o.V1);
    ris.V2 = riga(o.V2);
    ris.T = riga(o.T);
    ris.VRTot1 = riga(o.VRTot1);
    ris.VRTot2 = riga(o.VRTot2);
    ris.VRcd1 = riga(o.VRcd1);
    ris.VRcd2 = riga(o.VRcd2);
    ris.TRd = (in.Check.Norma == vantor::TNormativa::Norm1 && in.Check.MetodoVerifica == 1) ? TVettS(static_cast<std::size_t>(n), 0.0f)
                                                                     : riga(o.TRd);
    ris.TRcd = riga(o.TRcd);
    ris.V1B = riga(o.V1B);
    ris.V2B = riga(o.V2B);
    ris.VRCiclico1 = riga(o.VRCiclico1);
    ris.VRCiclico2 = riga(o.VRCiclico2);
    ris.Rapporto1 = riga(o.Rapporto1);
    // Checks that were not requested are reported with the neutral ratio, whatever the working
    // results contain.
    ris.Rapporto2 = in.Check.FlagDir2 == 1 ? riga(o.Rapporto2) : neutro;
    ris.RapportoT = riga(o.RapportoT);
    ris.RapportoI = riga(h.interazione);
    ris.RapportoCiclico1 = in.Check.FlagCiclico == 1 ? riga(o.RapportoCiclico1) : neutro;
    ris.RapportoCiclico2 = in.Check.FlagCiclico == 1 ? riga(o.RapportoCiclico2) : neutro;
    ris.AswTaglio = riga(o.AswTaglio);
    ris.AswTorsione = riga(o.AswTorsione);
    // Without the second evaluation these fields of ris are not written and keep their previous
    // contents.
    if (in.Check.SecondaValutazione == 1) {
        ris.NC = riga(o.NC);
        ris.V1C = riga(o.V1C);
        ris.V2C = riga(o.V2C);
        ris.VRTot1C = riga(o.VRTot1C);
        ris.VRTot2C = riga(o.VRTot2C);
        ris.VRcd1C = riga(o.VRcd1C);
        ris.VRcd2C = riga(o.VRcd2C);
        ris.Rapporto1C = riga(o.Rapporto1C);
        ris.Rapporto2C = in.Check.FlagDir2 == 1 ? riga(o.Rapporto2C) : neutro;
    }
    ris.CtgTeta1 = o.CtgTeta1;
    ris.CtgTeta2 = o.CtgTeta2;
}

} // namespace checks
