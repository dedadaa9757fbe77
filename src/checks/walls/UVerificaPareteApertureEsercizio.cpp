/*
 * Checks piers and lintels of walls with openings under service loads, for three combinations
 * indexed 0 Rare, 1 Frequenti, 2 Quasi Permanenti, and packs the outcome into a raw byte record.
 * Preferences first become limits, where 0 switches a limit off; each combination is then checked
 * against its list of forces, keeping the lowest safety factors. Results of two pieces can be
 * merged into the governing one before writing. The writer takes the three results plus a
 * damage-limit state that was computed elsewhere. In memory compression is positive, and the sign
 * flips only on writing.
 */
#include "checks/walls/UVerificaPareteApertureEsercizio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checks {

namespace {

// The clamp stops just under the largest float, so the cast cannot overflow, and NaN or infinity
// is stored as 0. The copy through memcpy lets off be any byte offset, aligned or not.
void SingleEsApert(uint8_t* b, std::size_t off, double v)
{
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    std::memcpy(b + off, &f, 4);
}

// limit / value as a safety factor: 100000 when the value is nil.
double FattoreEsApert(double limite, double valore)
{
    // The sign of the value is dropped, so only its size counts: limit 150 against -120 gives
    // 1.25.
    const double v = std::fabs(valore);
    if (!(v > 1e-12))
        return 100000.0;
    return std::min(limite / v, 100000.0);
}

} // namespace

// Code 0 and codes not listed give an empty text. The "non eseguita" code is shared by the stress,
// crack and S.L.D. checks, so its message names none of them.
std::string TestoCodiceEsercizioAperture(uint8_t codice)
{
    switch (codice) {
    case CodMaschioTensioniRare:
        return "La verifica delle tensioni in esercizio per le combinazioni Rare ha avuto esito negativo";
    case CodMaschioTensioniFrequenti:
        return "La verifica delle tensioni in esercizio per le combinazioni Frequenti ha avuto esito negativo";
    case CodMaschioTensioniQuasiPermanenti:
        return "La verifica delle tensioni in esercizio per le combinazioni Quasi Permanenti ha avuto esito negativo";
    case CodMaschioFessureRare: return "La verifica a fessurazione per le combinazioni Rare ha avuto esito negativo";
    case CodMaschioFessureFrequenti:
        return "La verifica a fessurazione per le combinazioni Frequenti ha avuto esito negativo";
    case CodMaschioFessureQuasiPermanenti:
        return "La verifica a fessurazione per le combinazioni Quasi Permanenti ha avuto esito negativo";
    case CodMaschioSld:
        return "La verifica di resistenza agli stati limite d'esercizio (S.L.D.) ha avuto esito negativo";
    case CodMaschioEsercizioNonEseguita:
        return "Sollecitazioni della combinazione richiesta non disponibili: verifica non eseguita (eseguire il "
               "calcolo con le combinazioni di esercizio e di danno)";
    default: return "";
    }
}

TLimitiEsercizioAperture LimitiEsercizioAperture(const checkdata::TPreferenzeVerifiche* pref, double fck,
                                                 double fyk, double Ecm, double fctm)
{
    TLimitiEsercizioAperture l;
    // Runs before the null test, so the concrete values are filled in even without preferences;
    // the limits then keep their defaults.
    ValoriEsercizioClsPareteCA(fck, Ecm, fctm, l.Ecm, l.fctm);
    if (!pref)
        return l;
    l.Sld = pref->Sld.EseguiResistenza;
    // The limits of the walls without openings (this driver runs on the
    // design run only, never under an assessment).
    const TLimitiEsercizioPareteCA p = LimitiEsercizioPareteCA(pref, false, fck, fyk);
    for (std::size_t k = 0; k < 3; ++k) {
        l.SigmaCLim[k] = p.SigmaC[k];
        l.SigmaSLim[k] = p.SigmaS[k];
        l.WkLim[k] = p.Wk[k];
        // A negative or non-finite limit becomes 0, which the check below reads as "no limit"
        // instead of dividing by it.
        for (double* v : {&l.SigmaCLim[k], &l.SigmaSLim[k], &l.WkLim[k]})
            if (!std::isfinite(*v) || *v < 0)
                *v = 0;
    }
    return l;
}

std::vector<double> PosizioniUniformiMaschio(double copriferro, int fi, double passo, int righe)
{
    std::vector<double> v;
    if (fi <= 0 || !(passo > 0) || righe <= 0)
        return v;
    // Diameters are in mm and lengths in cm, so fi / 20 is the bar radius in cm. Cover 3, diameter
    // 16 and spacing 20 with 3 rows give 3.8, 23.8 and 43.8, measured from the end at 0. No check
    // is made here that the last row still falls inside the section.
    const double a = copriferro + fi / 20.0;
    for (int j = 0; j < righe; ++j)
        v.push_back(a + j * passo);
    return v;
}

// Runs every set of forces through the cracked-section routines, in one or both senses of the
// moment, and keeps the lowest stress and crack factors. An unrequested combination, or k above 2,
// returns the default result with no code set.
TEsitoEsercizioMaschio VerificaEsercizioMaschioAperture(const TSezioneEsercizioMaschio& s,
                                                        const TLimitiEsercizioAperture& lim, std::size_t k,
                                                        const std::vector<TSollEsercizioPareteCA>& soll)
{
    TEsitoEsercizioMaschio r;
    if (k > 2 || !lim.Richiesta(k))
        return r;
    r.Richiesta = true;
    const bool tens = lim.Tensioni(k), fess = lim.Fessure(k);
    // Adding k relies on the three codes of each family being consecutive in the order Rare,
    // Frequenti, Quasi Permanenti.
    const uint8_t codT = static_cast<uint8_t>(CodMaschioTensioniRare + k);
    const uint8_t codF = static_cast<uint8_t>(CodMaschioFessureRare + k);
    auto& e = r.R;
    e.SigmaCLim = lim.SigmaCLim[k];
    e.SigmaSLim = lim.SigmaSLim[k];
    e.WkLim = lim.WkLim[k];
    if (soll.empty()) {
        // Not checked: never passed.
        r.CodTensioni = tens ? CodMaschioEsercizioNonEseguita : 0;
        r.CodFessure = fess ? CodMaschioEsercizioNonEseguita : 0;
        e.CoeffTensioni = e.CoeffFessure = 0;
        return r;
    }
    // Set before the section is validated: bad geometry or non-finite forces count as a check that
    // ran and failed, not as one that was skipped.
    r.Eseguita = e.Eseguita = true;
    const bool sezioneValida = s.L > 0 && s.t > 0 && s.Fi > 0 && !s.Posizioni.empty() && s.BarreRiga >= 1 &&
                               std::isfinite(s.L) && std::isfinite(s.t) && lim.n > 0;
    // The routines lay two bars a row: a section of n bars a row is the
    // same section 2/n as thick under 2/n the forces (equal concrete and
    // forces per bar: equal strains, stresses and bar ratio). One bar a
    // row: twice as thick; four (a lintel's row): half.
    const double scala = 2.0 / s.BarreRiga;
    const double t2 = s.t * scala;
    // Both senses of the moment when the rows are not symmetric about the
    // pier's middle (the routines compress the end at 0).
    const std::vector<int> diametri =
        s.Diametri.size() == s.Posizioni.size() ? s.Diametri : std::vector<int>(s.Posizioni.size(), s.Fi);
    // The first sense uses the rows as given. If the diameters do not match the positions in
    // number, each row takes s.Fi.
    std::vector<std::vector<double>> versi{s.Posizioni};
    std::vector<std::vector<int>> versiFi{diametri};
    {
        // The rows seen from the other end, with their diameters.
        std::vector<std::pair<double, int>> speculari, ord;
        for (std::size_t i = 0; i < s.Posizioni.size(); ++i) {
            speculari.emplace_back(s.L - s.Posizioni[i], diametri[i]);
            ord.emplace_back(s.Posizioni[i], diametri[i]);
        }
        // Mirroring reverses the order of the rows, so both lists are sorted before being compared
        // pair by pair. With L = 100, rows 5, 50, 95 mirror onto themselves and one sense is
        // enough; rows 5, 30 become 70, 95 and need a second run.
        std::sort(speculari.begin(), speculari.end());
        std::sort(ord.begin(), ord.end());
        bool simmetrica = speculari.size() == ord.size();
        for (std::size_t i = 0; simmetrica && i < ord.size(); ++i)
            simmetrica = std::fabs(speculari[i].first - ord[i].first) < 1e-6 && speculari[i].second == ord[i].second;
        if (!simmetrica) {
            std::vector<double> p;
            std::vector<int> f;
            for (const auto& [y, fi] : speculari) {
                p.push_back(y);
                f.push_back(fi);
            }
            versi.push_back(p);
            versiFi.push_back(f);
        }
    }
    bool primo = true;
    for (const auto& so : soll) {
        for (std::size_t v = 0; v < versi.size(); ++v) {
            const auto& pos = versi[v];
            const auto& fis = versiFi[v];
            TTensioniPareteCA t;
            TFessurePareteCA f;
            // Both factors start at 0, the failing value, and rise only with a valid stress result
            // or when their check is not requested.
            double ct = 0, cf = 0;
            const bool finite = std::isfinite(so.N) && std::isfinite(so.M) && std::isfinite(so.MFuoriPiano);
            if (sezioneValida && finite) {
                t = TensioniSezioneFessurataParete(s.L, t2, pos, fis, lim.n, so.N * scala, so.M * scala);
                // The routine worked on scaled forces; the real ones are put back for the record.
                // With four bars a row, N = 800 is computed as 400 and stored as 800.
                t.N = so.N;
                t.M = std::fabs(so.M);
                if (t.Valida)
                    f = AperturaFessureParete(s.L, t2, pos, fis, s.c, s.Es, lim.Ecm, lim.fctm, t);
                // Tensioned bars outside the effective tension area (a
                // shallow tension zone, bars far from the end: block cores):
                // the bound of EN 1992-1-1 7.3.4(3), sr,max = 1.3 (h - x)
                // (7.14), with the steel strain σs/Es, no tension stiffening.
                if (t.Valida && t.SigmaS > 0 && !(f.wk > 0) && s.Es > 0) {
                    f.Rho = 0;
                    // Lengths are in cm and the width in mm, hence the factor 10 below. L = 100, x
                    // = 40 and a strain of 0.001 give sr = 78 and wk = 0.78. Clamping x keeps the
                    // spacing between 0 and 1.3 L.
                    f.sr = 1.3 * (s.L - std::clamp(t.x, 0.0, s.L));
                    f.DeltaEps = t.SigmaS / s.Es;
                    f.wk = f.sr * f.DeltaEps * 10.0;
                }
            }
            // The crack width's own test below stays on the in-plane stress.
            const double sigmaSPiano = t.SigmaS;
            if (t.Valida && s.MomentoFuoriPiano && s.BarreRiga == 2 && std::fabs(so.MFuoriPiano) > 0) {
                // This routine gets the real thickness and unscaled forces. It can only raise the
                // stresses, but if it finds no valid solution the whole case becomes invalid.
                TDatiPareteCA x;
                x.L = s.L;
                x.t = s.t;
                x.Copriferro = s.CopriferroFacce;
                // Clamped before narrowing: a diameter of 300 would otherwise wrap round to 44.
                x.FiOrizzontali = static_cast<uint8_t>(std::clamp(s.FiOrizzontali, 0, 255));
                x.FiVerticali = static_cast<uint8_t>(std::clamp(s.Fi, 0, 255));
                x.PosizioniVerticali = pos;
                for (int fi : fis)
                    x.DiametriVerticali.push_back(static_cast<uint8_t>(std::clamp(fi, 0, 255)));
                const auto b = TensioniDueMomentiParete(x, lim.n, so.N, so.M, so.MFuoriPiano);
                t.Valida = b.Valida;
                t.SigmaC = std::max(t.SigmaC, b.SigmaC);
                t.SigmaS = std::max(t.SigmaS, b.SigmaS);
            }
            if (t.Valida) {
                // Starts from the cap, so a limit of 0 leaves the factor untouched. Concrete 15 /
                // 10 = 1.5 and steel 360 / 300 = 1.2 give 1.2.
                ct = 100000;
                if (lim.SigmaCLim[k] > 0)
                    ct = std::min(ct, FattoreEsApert(lim.SigmaCLim[k], t.SigmaC));
                if (lim.SigmaSLim[k] > 0)
                    ct = std::min(ct, FattoreEsApert(lim.SigmaSLim[k], t.SigmaS));
                cf = FattoreEsApert(lim.WkLim[k], f.wk);
                // A tensioned section whose crack width cannot be
                // computed (no bars in the effective area) is not passed.
                if (fess && sigmaSPiano > 0 && !(f.wk > 0))
                    cf = 0;
            } else {
                // No stresses exist for an invalid case, but its forces are still recorded so the
                // output shows what was applied.
                t.N = so.N;
                t.M = std::isfinite(so.M) ? std::fabs(so.M) : 0.0;
            }
            // Comes after the validity branch, so a check nobody asked for cannot fail, even on an
            // invalid section.
            if (!tens)
                ct = 100000;
            if (!fess)
                cf = 100000;
            // The stress factor picks the case whose details are stored; the crack factor does so
            // only when stresses are not requested. The comparison must precede the minima below,
            // which overwrite the value it reads. On a tie the earlier case stays.
            const double gov = tens ? ct : cf, govE = tens ? e.CoeffTensioni : e.CoeffFessure;
            if (primo || gov < govE) {
                e.T = t;
                e.F = f;
                e.MFuoriPiano = std::isfinite(so.MFuoriPiano) ? so.MFuoriPiano : 0.0;
            }
            e.CoeffTensioni = primo ? ct : std::min(e.CoeffTensioni, ct);
            e.CoeffFessure = primo ? cf : std::min(e.CoeffFessure, cf);
            primo = false;
        }
    }
    // Written as a negated >= so that a NaN factor fails too.
    if (tens && !(e.CoeffTensioni >= SogliaTensioniFessureAperture))
        r.CodTensioni = codT;
    if (fess && !(e.CoeffFessure >= SogliaTensioniFessureAperture))
        r.CodFessure = codF;
    return r;
}

// Fills the service blocks, state bytes and codes of one element record. The caller's buffer must
// reach every offset used here, since no size is passed.
void ScriviEsercizioAperture(const std::array<TEsitoEsercizioMaschio, 3>& sle, const TStatoSldAperture& sld,
                             uint8_t* e)
{
    using namespace ElemPareteCA;
    namespace X = EsercizioMaschioAperture;
    const std::size_t te[3] = {TE_R, TE_F, TE_QP}, fe[3] = {Fess_R, Fess_F, Fess_QP};
    uint8_t* eff = e + Effettuate;
    uint8_t* x = e + X::Base;
    uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& r = sle[c];
        const auto& s = r.R;
        // Cleared first, so a combination that did not run leaves no values from an earlier
        // calculation.
        std::memset(e + te[c], 0, 40);
        std::memset(e + fe[c], 0, 28);
        // The result does not say which of the two checks was requested, so this is read back from
        // the limits stored with it.
        const bool tens = s.SigmaCLim > 0 || s.SigmaSLim > 0, fess = s.WkLim > 0;
        eff[EffTens + c] = r.Eseguita && tens ? 1 : 0;
        eff[EffFess + c] = r.Eseguita && fess ? 1 : 0;
        x[X::CodTens + c] = r.CodTensioni;
        x[X::CodFess + c] = r.CodFessure;
        x[X::StatoTens + c] = static_cast<uint8_t>((r.Richiesta && tens ? X::Chiesta : 0) |
                                                   (r.Eseguita && tens ? X::Fatta : 0));
        x[X::StatoFess + c] = static_cast<uint8_t>((r.Richiesta && fess ? X::Chiesta : 0) |
                                                   (r.Eseguita && fess ? X::Fatta : 0));
        // Codes and state bytes are already written at this point, so a requested check that could
        // not run still shows as Chiesta without Fatta, over zeroed blocks.
        if (!r.Eseguita)
            continue;
        // The blocks keep N with the solver's sign: compression negative.
        if (tens) {
            uint8_t* t = e + te[c];
            SingleEsApert(t, 0, -s.T.N);
            SingleEsApert(t, 4, s.T.M);
            SingleEsApert(t, 8, s.MFuoriPiano);
            SingleEsApert(t, 12, s.SigmaSLim);
            SingleEsApert(t, 16, s.SigmaCLim);
            SingleEsApert(t, 20, s.T.SigmaS);
            SingleEsApert(t, 24, s.T.SigmaC);
            SingleEsApert(t, 28, s.CoeffTensioni);
            // Pass flag of the stress block; bytes 32 to 35 stay 0. The crack block has no such
            // flag, and its outcome is carried by the code byte.
            t[36] = r.CodTensioni == 0 ? 1 : 0;
        }
        if (fess) {
            uint8_t* f = e + fe[c];
            SingleEsApert(f, 0, -s.T.N);
            SingleEsApert(f, 4, s.T.M);
            SingleEsApert(f, 8, s.MFuoriPiano);
            SingleEsApert(f, 12, s.WkLim);
            SingleEsApert(f, 16, s.F.wk);
            SingleEsApert(f, 20, s.CoeffFessure);
        }
    }
    // Stays 0 when the S.L.D. check was not requested; requested but not run gives the "non
    // eseguita" code. The same value goes to both the extension area and the progressive codes.
    uint8_t codSld = 0;
    if (sld.Chiesta)
        codSld = !sld.Fatta ? CodMaschioEsercizioNonEseguita : sld.CodFlessione;
    x[X::CodSld] = codSld;
    x[X::StatoSld] = static_cast<uint8_t>((sld.Chiesta ? X::Chiesta : 0) | (sld.Fatta ? X::Fatta : 0));
    eff[EffSld] = sld.Fatta ? 1 : 0;
    eff[EffTaglioSld] = sld.Fatta && sld.TaglioFatto ? 1 : 0;
    cod[ByteProgParete::Sld] = codSld;
    cod[ByteProgParete::TaglioSld] = sld.Fatta ? sld.CodTaglio : 0;
}

// Adapts a section result to the general writer. A null sld means the check did not run. Bending
// and data errors both become CodMaschioSld, and shear counts as done only when VEd is positive.
void ScriviEsercizioMaschioAperture(const std::array<TEsitoEsercizioMaschio, 3>& sle, bool sldChiesta,
                                    const TRisultatoSezionePareteCA* sld, uint8_t* e)
{
    TStatoSldAperture st;
    st.Chiesta = sldChiesta;
    st.Fatta = sld != nullptr;
    if (sld) {
        st.CodFlessione = sld->CodFlessione != 0 || sld->CodDati != 0 ? CodMaschioSld : 0;
        st.CodTaglio = sld->CodTaglio;
        st.TaglioFatto = sld->VEd > 0;
    }
    ScriviEsercizioAperture(sle, st, e);
}

std::array<TEsitoEsercizioMaschio, 3> EsercizioGovernantePezzoAperture(const std::array<TEsitoEsercizioMaschio, 3>& a,
                                                                      const std::array<TEsitoEsercizioMaschio, 3>& b,
                                                                      bool fessure)
{
    std::array<TEsitoEsercizioMaschio, 3> g;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& x = a[c];
        const auto& y = b[c];
        if (x.Richiesta != y.Richiesta)
            g[c] = x.Richiesta ? x : y;
        else if (x.Eseguita != y.Eseguita)
            g[c] = x.Eseguita ? y : x;
        else
            g[c] = (fessure ? y.R.CoeffFessure < x.R.CoeffFessure : y.R.CoeffTensioni < x.R.CoeffTensioni) ? y : x;
    }
    return g;
}

} // namespace checks
