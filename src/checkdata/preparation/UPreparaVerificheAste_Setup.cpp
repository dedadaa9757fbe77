// Records that the steel, timber and composite member checks receive from
// the check set-up: deflection, stability and general data, the timber
// section list and the force entries of a composite column.
#include <algorithm>
#include <cmath>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

std::array<float, MaxColonneForze> SpostamentiVerticaliCatena(const std::vector<TSpostamentiMembro>& membri,
                                                              int numColonne)
{
    if (numColonne < 0 || numColonne > MaxColonneForze)
        vantor::LanciaRangeError(numColonne, 0, MaxColonneForze);
    std::array<float, MaxColonneForze> out{};
    for (int i = 0; i < numColonne; ++i) {
        double v = 0;
        bool primo = true;
        for (const auto& m : membri) {
            double x = 0;
            if (m.ConNumeroSolver)
                x = vantor::At(m.Valori, i) * 100.0;
            // Largest magnitude with its sign; the first of equal magnitudes stays.
            if (primo || std::abs(x) > std::abs(v))
                v = x;
            primo = false;
        }
        out[static_cast<std::size_t>(i)] = static_cast<float>(v);
    }
    return out;
}

double SpostamentoMedioMembro(double uzNodo1, double uzNodo2) { return (uzNodo1 + uzNodo2) / 2.0; }

namespace {

const corlin::TSefAsta& AstaSefSpostamenti(const corlin::TSefInput& sef, int asta)
{
    if (asta < 1 || asta > sef.NumAste || static_cast<std::size_t>(asta) >= sef.Aste.size())
        vantor::LanciaRangeError(asta, 1, sef.NumAste);
    return sef.Aste[static_cast<std::size_t>(asta)];
}

// Seismic load conditions enter the combinations with either sign.
bool CondizioneSismicaSpostamenti(uint8_t tipo) { return tipo >= 4 && tipo <= 8; }

double UzMedioCondizione(corlin::TDatiCalcoloSEF& calc, const corlin::TSefAsta& a, int condizione, int tipo)
{
    const auto t = static_cast<corlin::TTipoVerifica>(tipo);
    return SpostamentoMedioMembro(calc.GetCinNodo(a.NodoI, condizione, t)[2], calc.GetCinNodo(a.NodoJ, condizione, t)[2]);
}

// The chain's members: those without a solver number contribute 0.
std::vector<TSpostamentiMembro> MembriCatena(const TElemsAsteVerif& el)
{
    if (el.Num < 0 || el.IndSef.size() < static_cast<std::size_t>(el.Num))
        throw vantor::ERangeError("catena di aste incompleta");
    std::vector<TSpostamentiMembro> m(static_cast<std::size_t>(el.Num));
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i].ConNumeroSolver = el.IndSef[i] > 0;
    return m;
}

} // namespace

double getPz(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta, int tipo, int comb,
             int gruppo)
{
    if (tipo < 0 || tipo >= corlin::NumTipiVerifica)
        vantor::LanciaRangeError(tipo, 0, corlin::NumTipiVerifica - 1);
    if (gruppo < 0 || gruppo >= corlin::NumTipiElementoInviluppo)
        vantor::LanciaRangeError(gruppo, 0, corlin::NumTipiElementoInviluppo - 1);
    const corlin::TSefInput* sef = calc.GetPSefInput();
    if (sef == nullptr)
        throw vantor::EMovra("Spostamenti dell'asta: calcolo non disponibile");
    const auto& a = AstaSefSpostamenti(*sef, asta);
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSingola(static_cast<corlin::TTipoVerifica>(tipo), comb, def);
    double statico = 0, sismico = 0;
    for (std::size_t r = 1; r < def.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int c = def.PosAzioni[r];
        if (c < 1 || c > sef->NumAzioni())
            continue;
        const double k = def.C(gruppo, static_cast<int>(r), 0);
        if (k == 0)
            continue;
        const double u = k * UzMedioCondizione(calc, a, c, tipo);
        if (CondizioneSismicaSpostamenti(sef->Azioni[static_cast<std::size_t>(c)].Tipo))
            sismico += std::abs(u);
        else
            statico += u;
    }
    return statico + (statico < 0 ? -sismico : sismico);
}

std::array<float, MaxColonneForze> SpostamentiVerticaliInviluppo(corlin::TPreparaDatiInviluppo& inv,
                                                                 corlin::TDatiCalcoloSEF& calc,
                                                                 const TElemsAsteVerif& el,
                                                                 const std::vector<TTipoVerificaInviluppo>& tipi,
                                                                 int gruppo)
{
    auto membri = MembriCatena(el);
    const auto colonne = ColonneInviluppo(tipi);
    // A combination's seismic part kept apart carries no displacement of its
    // own: its non-seismic part holds the combination's, as a whole one.
    for (const auto& c : colonne)
        for (std::size_t i = 0; i < membri.size(); ++i)
            membri[i].Valori.push_back(membri[i].ConNumeroSolver && c.Parte != TParteInviluppo::Sismica
                                           ? getPz(inv, calc, el.IndSef[i], tipi[c.Tipo].TipoVerifica, c.Comb, gruppo)
                                           : 0.0);
    return SpostamentiVerticaliCatena(membri, static_cast<int>(colonne.size()));
}

std::array<float, MaxColonneForze> SpostamentiVerticaliAzioni(corlin::TDatiCalcoloSEF& calc, const TElemsAsteVerif& el,
                                                              int numAzioni, int tipo)
{
    if (numAzioni < 0 || numAzioni > MaxColonneForze)
        vantor::LanciaRangeError(numAzioni, 0, MaxColonneForze);
    const corlin::TSefInput* sef = calc.GetPSefInput();
    if (sef == nullptr)
        throw vantor::EMovra("Spostamenti dell'asta: calcolo non disponibile");
    auto membri = MembriCatena(el);
    for (std::size_t i = 0; i < membri.size(); ++i)
        for (int c = 1; c <= numAzioni; ++c)
            membri[i].Valori.push_back(
                membri[i].ConNumeroSolver ? UzMedioCondizione(calc, AstaSefSpostamenti(*sef, el.IndSef[i]), c, tipo)
                                          : 0.0);
    return SpostamentiVerticaliCatena(membri, numAzioni);
}

TPontar_DeFo DatiDeformabilitaAcciaio(bool colonna, const TPreferenzeVerifiche_Slu_TraveMe& trave,
                                      const std::array<float, MaxColonneForze>& spostamenti)
{
    TPontar_DeFo d;
    d.Spostamenti = spostamenti;
    if (!colonna) {
        d.Umax = trave.Umax;
        d.Uvar = trave.Uvar;
        d.Controfreccia = trave.Controfreccia;
    }
    return d;
}

TPontar_DatiStab DatiStabilitaAsta(bool conBuckling, bool datiAsta, double valoreCritico, double moltiplicatore)
{
    TPontar_DatiStab s;
    if (conBuckling && datiAsta) {
        s.Tipo = 2;
        s.ValoreCritico = static_cast<float>(valoreCritico);
        s.Moltiplicatore = static_cast<float>(moltiplicatore);
    }
    return s;
}

std::array<float, 3> ValoriGerarchiaTraviAcciaio(const std::vector<TGerarchiaTraveAcciaio>& travi)
{
    const TGerarchiaTraveAcciaio* scelta = nullptr;
    float gammaOv = 0;
    // A beam without a seismic moment (Ω 0) does not yield before the
    // column: it gives no overstrength.
    for (const auto& t : travi)
        if (t.Gerarchia && t.Valori[0] > 0) {
            if (scelta == nullptr || t.Valori[0] < scelta->Valori[0])
                scelta = &t;
            gammaOv = std::max(gammaOv, t.Valori[2]);
        }
    if (scelta == nullptr)
        return {};
    // Beams of different steels at one node: the column takes the largest
    // overstrength of their steels beside the smallest Ω.
    return {scelta->Valori[0], scelta->Valori[1], gammaOv};
}

TPontar_DtGen DatiGeneraliAcciaio(const TDatiGeneraliAcciaioIn& in, const TPreferenzeVerifiche_Slu_TraveMe& trave,
                                  const TPreferenzeVerifiche_Slu_PilasMe& pilastro, const TCampataColonnaVerSle& sle)
{
    TPontar_DtGen g;
    g.Materiale = in.Materiale;
    g.Dissipativa = in.Dissipativa;
    if (in.Colonna) {
        g.Imperf_Dir_Y = pilastro.Imperf_Dir_Y, g.Imperf_Dir_Z = pilastro.Imperf_Dir_Z;
        g.Imperf_Ver_Res = pilastro.Imperf_Ver_Res, g.Imperf_Ver_Sta = pilastro.Imperf_Ver_Sta;
        g.Imperf_Ecc_Den = pilastro.Imperf_Ecc_Den;
        g.Ver_Stab_Pres_Fles = pilastro.Ver_Stab_Pres_Fles;
    } else {
        g.Imperf_Dir_Y = trave.Imperf_Dir_Y, g.Imperf_Dir_Z = trave.Imperf_Dir_Z;
        g.Imperf_Ver_Res = trave.Imperf_Ver_Res, g.Imperf_Ver_Sta = trave.Imperf_Ver_Sta;
        g.Imperf_Ecc_Den = trave.Imperf_Ecc_Den;
        g.Fd = sle.Fd, g.Qd = sle.Qd, g.Rd = sle.Rd;
        g.Ver_Stab_Fles_Tors = trave.Ver_Stab_Fles_Tors;
        g.Ver_Stab_Pann_Anim = trave.Ver_Stab_Pann_Anim;
        g.ValorePiano = in.ValorePiano;
    }
    g.Imperf_Ver_ResSta = g.Imperf_Ver_Res && g.Imperf_Ver_Sta;
    g.Ft = sle.Ft, g.Qt = sle.Qt, g.Rt = sle.Rt;
    // A dissipative frame: the Italian codes' classes A and B; the
    // Eurocode's DCM and DCH (a DCL structure, q at most 1.5, is designed
    // without dissipative zones, EN 1998-1 6.1.2).
    const bool italiana = in.CodiceNorma == vantor::TNormativa::DM2008 || in.CodiceNorma == vantor::TNormativa::DM2018;
    const bool eurocodice = in.CodiceNorma == vantor::TNormativa::Eurocodici;
    const bool dissipativa = (italiana && in.CodiceDuttilita != 'N') ||
                             (eurocodice && (in.CodiceDuttilita == 'M' || in.CodiceDuttilita == 'H'));
    g.Gerarchia = dissipativa && !in.Valutazione && !in.EsclusaAlNodo;
    if (in.Colonna)
        g.GerarchiaTravi = ValoriGerarchiaTraviAcciaio(in.TraviNodo);
    return g;
}

TQORVA_DatiDEFo DatiDeformabilitaLegno(const TPreferenzeVerifiche_Slu_TraveLe& p,
                                       const std::array<float, MaxColonneForze>& spostamenti)
{
    TQORVA_DatiDEFo d;
    d.TipoControllo = p.TipoControllo;
    d.Ui = p.Ui, d.Ufn = p.Ufn, d.Uf = p.Uf, d.Controfreccia = p.Controfreccia;
    d.Spostamenti = spostamenti;
    return d;
}

TSezioneLegno SezioneListaLegno(float d1, float d2)
{
    TSezioneLegno s;
    s.SemiBaseSx = s.SemiBaseDx = d1 * 5.0f;
    s.Altezza = d2 * 10.0f;
    return s;
}

void AggiungiSollecitazioneColonnaMista(uint8_t estremo, const std::array<double, 6>& c, bool massimo, uint8_t tipo,
                                        TSollecitazioniColonnaMista& r)
{
    TSollecitazioneColonnaMista e;
    e.Forze = {static_cast<float>(c[0]), static_cast<float>(c[5]), static_cast<float>(c[3]),
               static_cast<float>(c[2] / 100.0), static_cast<float>(c[4] / 100.0), static_cast<float>(c[1] / 100.0)};
    e.Tipo = tipo;
    e.Massimo = massimo;
    e.Estremo = estremo;
    r.push_back(e);
}

void AggiungiMomentiGerarchiaNodo(uint8_t estremo, const TMomentiGerarchiaNodo& n, TSollecitazioniColonnaMista& r)
{
    if (!n.Eseguito)
        return;
    // c3 sits in the fourth place and c5 in the fifth.
    for (double m : {n.MomMiny, n.MomMaxy})
        AggiungiSollecitazioneColonnaMista(estremo, {0, 0, m, 0, 0, 0}, false, 1, r);
    for (double m : {n.MomMinz, n.MomMaxz})
        AggiungiSollecitazioneColonnaMista(estremo, {0, 0, 0, 0, m, 0}, false, 1, r);
}

void AggiungiMomentiGerarchiaNodo(uint8_t estremo, const TNodoAmpl& g, TSollecitazioniColonnaMista& r)
{
    AggiungiMomentiGerarchiaNodo(estremo, TMomentiGerarchiaNodo{bool(g.Eseguito), g.MomMiny, g.MomMaxy, g.MomMinz, g.MomMaxz}, r);
}

void AggiungiSollecitazioneSezioneColonna(uint8_t estremo, const TSezVerAste& sezione, int stazione,
                                          TSollecitazioniColonnaMista& r)
{
    if (stazione < 1 || stazione > 20)
        vantor::LanciaRangeError(stazione, 1, 20);
    const auto i = static_cast<std::size_t>(stazione - 1);
    for (const auto* b : {&sezione.DiagSlu.Min, &sezione.DiagSlu.Max}) {
        const auto& v = b->Valori[i];
        AggiungiSollecitazioneColonnaMista(estremo, {v[3], v[4], v[5], v[6], v[7], v[8]}, b == &sezione.DiagSlu.Max,
                                           0, r);
        r.back().NG = static_cast<float>(sezione.AzioniCarPerm[i][3]);
    }
}

void AggiungiAngoliSezioneColonna(uint8_t estremo, const TSezVerAste& sezione, int stazione,
                                  TSollecitazioniColonnaMista& r)
{
    if (stazione < 1 || stazione > 20)
        vantor::LanciaRangeError(stazione, 1, 20);
    const auto i = static_cast<std::size_t>(stazione - 1);
    const TSollAsta& mn = sezione.DiagSlu.Min.Valori[i];
    const TSollAsta& mx = sezione.DiagSlu.Max.Valori[i];
    for (int k : AltriAngoliScatolaSismica(mn, mx)) {
        const TSollAsta v = AngoloScatolaSismica(mn, mx, k);
        AggiungiSollecitazioneColonnaMista(estremo, {v[3], v[4], v[5], v[6], v[7], v[8]}, (k & 1) != 0, 0, r);
        r.back().NG = static_cast<float>(sezione.AzioniCarPerm[i][3]);
    }
}

} // namespace checkdata
