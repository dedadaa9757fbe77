// End forces of a check element at the face of its supports and the
// capacity-design shears that replace the analysis shears at its ends.
#include <cmath>
#include <memory>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

double SimpleRoundTo(double v, int cifra)
{
    const double f = std::pow(10.0, cifra);
    return v < 0 ? std::trunc(v / f - 0.5) * f : std::trunc(v / f + 0.5) * f;
}

namespace {

const TSollAsta& StazioneFilo(const corlin::TBloccoInviluppoAsta& b, int s)
{
    if (s < 1 || s > 20)
        vantor::LanciaRangeError(s, 1, 20);
    return b.Valori[static_cast<std::size_t>(s - 1)];
}

// The neighbouring station of the end (the second station counted from the
// node) and the reduction of the three records towards it.
void RiduciVersoStazioneVicina(bool primo, corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L,
                               int n, bool nonInv, int asta, int comb, float x, TSollAsta& mn, TSollAsta& mx,
                               TSollAsta* cv, const TComponentiFilo& comp)
{
    // One station has no spacing and no neighbour: nothing to move towards.
    if (n < 2)
        return;
    if (n > 20)
        vantor::LanciaRangeError(n, 1, 20);
    const double l = static_cast<double>(L) / (n - 1);
    const int vicino = primo == nonInv ? 2 : n - 1;
    if (!src.Inv)
        throw vantor::EMovra("Sollecitazioni al filo dell'appoggio: mancano gli inviluppi del calcolo");
    if (src.Valutazione) {
        if (!src.Calc)
            throw vantor::EMovra("Sollecitazioni al filo dell'appoggio: mancano i risultati del calcolo");
        // The neighbour as the step's own combinations are made: the
        // seismic terms each by magnitude (a signed sum lets the other
        // direction's share cancel part of the main term), the first ones
        // numbered as the combinations, each seismic one then again with
        // its seismic part reversed. The list is the ultimate one's (kind
        // 0): the only check that reads it, the columns' under an
        // assessment, is never asked for a damage-limit list, whose entry
        // `comb` would then number another kind's combinations.
        TVetSollAsta lista, elastiche;
        CombinazioniPGAInModulo(*src.Inv, *src.Calc, asta, 0, {(vicino - 1) * l}, nullptr, nullptr, lista, elastiche);
        const TSollAsta& r = vantor::At(lista, comb);
        RiduciRecordFiloAppoggio(mn, r, l, x, comp);
        RiduciRecordFiloAppoggio(mx, r, l, x, comp);
        if (cv)
            RiduciRecordFiloAppoggio(*cv, r, l, x, comp);
        return;
    }
    const auto e = std::make_unique<TInviluppoDiagAsta>(src.Inv->GetDiagAsta(asta, tipo, 4, nullptr, 1.0));
    RiduciRecordFiloAppoggio(mn, StazioneFilo(e->Min, vicino), l, x, comp);
    RiduciRecordFiloAppoggio(mx, StazioneFilo(e->Max, vicino), l, x, comp);
    if (cv && src.DefinizioneCV) {
        const auto ecv = std::make_unique<TInviluppoDiagAsta>(
            src.Inv->GetDiagAstaUtente(asta, tipo, *src.DefinizioneCV, 4, nullptr, 1.0));
        RiduciRecordFiloAppoggio(*cv, StazioneFilo(ecv->Min, vicino), l, x, comp);
    }
}

} // namespace

void SollecitazioniFiloAppoggioPrimoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L,
                                            int n, bool nonInv, int astaSef, int k, int s, int comb, float x,
                                            int appoggio, TSollAsta& mn, TSollAsta& mx, TSollAsta& cv,
                                            const TComponentiFilo& comp)
{
    if (k != 1 || s != 1 || !(x > 0) || appoggio != 1)
        return;
    RiduciVersoStazioneVicina(true, tipo, src, L, n, nonInv, astaSef, comb, x, mn, mx, &cv, comp);
}

void SollecitazioniFiloAppoggioSecondoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L,
                                              int n, bool nonInv, int astaSef, int k, int numElementi, int s, int comb,
                                              float x, int appoggio, TSollAsta& mn, TSollAsta& mx, TSollAsta& cv,
                                              const TComponentiFilo& comp)
{
    if (k != numElementi || s != n || !(x > 0) || appoggio != 1)
        return;
    RiduciVersoStazioneVicina(false, tipo, src, L, n, nonInv, astaSef, comb, x, mn, mx, &cv, comp);
}

void InviluppoSezioneAstaPrimoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L, int n,
                                      bool nonInv, int astaSef, int k, int s, int comb, float x, int appoggio,
                                      TSollAsta& mn, TSollAsta& mx, const TComponentiFilo& comp)
{
    if (k != 1 || s != 1 || !(x > 0) || appoggio != 1)
        return;
    RiduciVersoStazioneVicina(true, tipo, src, L, n, nonInv, astaSef, comb, x, mn, mx, nullptr, comp);
}

void InviluppoSezioneAstaSecondoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L, int n,
                                        bool nonInv, int astaSef, int k, int numElementi, int s, int comb, float x,
                                        int appoggio, TSollAsta& mn, TSollAsta& mx, const TComponentiFilo& comp)
{
    if (k != numElementi || s != n || !(x > 0) || appoggio != 1)
        return;
    RiduciVersoStazioneVicina(false, tipo, src, L, n, nonInv, astaSef, comb, x, mn, mx, nullptr, comp);
}

void SollecitazioniEstremiElemento(bool trave, const TVetSezVerAste* sezioni, corlin::TTipoVerifica tipo,
                                   const TSorgentiFiloAppoggio& src, const TEstremoElemento& primo,
                                   const TEstremoElemento& ultimo, int numElementi, const TAzioniEstremi& az,
                                   const TFiloAppoggioCampata& filo, TSollEstremiElemento& out)
{
    for (int lato = 0; lato < 2; ++lato) {
        const bool fine = lato == 1;
        const TEstremoElemento& e = fine ? ultimo : primo;
        auto env = std::make_unique<TInviluppoDiagAsta>();
        auto perm = std::make_unique<TSollConciAsta>(), acc = std::make_unique<TSollConciAsta>(),
             ns = std::make_unique<TSollConciAsta>();
        int stazione = 1;
        if (sezioni) {
            const long long r = fine ? static_cast<long long>(sezioni->size()) - 1 : 0;
            const auto& riga = vantor::At(*sezioni, r);
            const auto& S = vantor::At(riga, fine ? static_cast<long long>(riga.size()) - 1 : 0);
            *env = S.DiagSlu;
            *perm = S.AzioniCarPerm;
            *acc = S.AzioniCarAcc;
            *ns = S.AzioniCarPermNs;
        } else {
            if (!src.Inv || !src.Calc)
                throw vantor::EMovra("Sollecitazioni agli estremi dell'elemento: mancano i risultati del calcolo");
            if (e.NSez < 1 || e.NSez > 20)
                vantor::LanciaRangeError(e.NSez, 1, 20);
            *env = src.Inv->GetDiagAsta(e.AstaSef, tipo, 4, nullptr, 1.0);
            if (az.PosPermanenti > 0)
                *perm = src.Calc->GetDiagAsta(e.AstaSef, az.PosPermanenti, tipo, 0, nullptr, 1.0);
            if (az.PosVariabili > 0)
                *acc = src.Calc->GetDiagAsta(e.AstaSef, az.PosVariabili, tipo, 0, nullptr, 1.0);
            if (az.PosPermanentiNs > 0)
                *ns = src.Calc->GetDiagAsta(e.AstaSef, az.PosPermanentiNs, tipo, 0, nullptr, 1.0);
            stazione = fine ? (e.NonInv ? e.NSez : 1) : (e.NonInv ? 1 : e.NSez);
        }
        if (stazione < 1 || stazione > 20)
            vantor::LanciaRangeError(stazione, 1, 20);
        if (trave && (fine ? filo.SpostaSollF : filo.SpostaSollI)) {
            const TComponentiFilo soloMomenti{false, true, false, false};
            const int appoggio = (fine ? filo.PilCaFi : filo.PilCaIn) ? 1 : 0;
            const float x = (fine ? filo.ConFi : filo.ConIn) / 2;
            auto& mn = env->Min.Valori[static_cast<std::size_t>(stazione - 1)];
            auto& mx = env->Max.Valori[static_cast<std::size_t>(stazione - 1)];
            if (fine)
                InviluppoSezioneAstaSecondoEstremo(tipo, src, e.Luce, e.NSez, e.NonInv, e.AstaSef, numElementi,
                                                   numElementi, stazione, 0, x, appoggio, mn, mx, soloMomenti);
            else
                InviluppoSezioneAstaPrimoEstremo(tipo, src, e.Luce, e.NSez, e.NonInv, e.AstaSef, 1, stazione, 0, x,
                                                 appoggio, mn, mx, soloMomenti);
        }
        RiempiEstremoElemento(out, fine, *env, *perm, *acc, az.PosPermanentiNs > 0 ? ns.get() : nullptr, stazione,
                              fine ? az.PsiUltimo : az.PsiPrimo);
    }
}

void SollecitazioniEstremiElemento(bool trave, corlin::TTipoVerifica tipo, corlin::TPreparaDatiInviluppo& inv,
                                   corlin::TDatiCalcoloSEF& calc, const TEstremoElemento& primo,
                                   const TEstremoElemento& ultimo, const TAzioniEstremi& az,
                                   const TFiloAppoggioCampata& filo, TSollEstremiElemento& out)
{
    TSorgentiFiloAppoggio src;
    src.Inv = &inv;
    src.Calc = &calc;
    SollecitazioniEstremiElemento(trave, nullptr, tipo, src, primo, ultimo, 1, az, filo, out);
}

double LuceNettaElemento(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e)
{
    double L = 0;
    for (float l : e.LuciReali)
        L += l;
    return g.LunghezzaIntera ? L : L - e.LunghezzaDaDedurre;
}

namespace {
bool TaglioCapacitaElemento(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e, bool momentiResistenti,
                            char16_t forma, const std::array<float, 4>& R4, const std::array<float, 8>& R8,
                            std::array<float, 8>& cd)
{
    if (!g.Attiva)
        return false;
    const double Lc = LuceNettaElemento(g, e);
    TSollEstremiElemento r;
    SollecitazioniEstremiElemento(e.Trave, e.Sezioni, e.Tipo, e.Sorgenti, e.Primo, e.Ultimo, e.NumElementi, e.Azioni,
                                  e.Filo, r);
    if (momentiResistenti) {
        if (e.Trave)
            MomentiResistentiTrave(r, forma, R4);
        else
            MomentiResistentiColonna(r, R8);
    }
    return CalcolaTaglioGerarchiaElemento(e.Trave, g.CodiceNorma, g.ClasseDuttilita, cd, r, static_cast<float>(Lc));
}
} // namespace

bool CalcolaSollecitazioniSezioniAsta(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e, char16_t forma,
                                      const std::array<float, 4>& momResTrave,
                                      const std::array<float, 8>& momResColonna, TTabSollSezioni& t)
{
    std::array<float, 8> cd{};
    if (!TaglioCapacitaElemento(g, e, true, forma, momResTrave, momResColonna, cd))
        return false;
    ApplicaTaglioGerarchiaTabella(cd, t);
    return true;
}

bool CalcolaSollecitazioniSezioniTrave(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e,
                                       TMatCarichiSezioni& c)
{
    std::array<float, 8> cd{};
    if (!TaglioCapacitaElemento(g, e, false, u'R', {}, {}, cd))
        return false;
    ApplicaTaglioGerarchiaCarichi(cd, c);
    return true;
}

} // namespace checkdata
