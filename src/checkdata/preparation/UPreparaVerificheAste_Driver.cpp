// The member check of a steel or timber chain: its sections with their
// restraints and forces from the solver or its envelopes, its actions and
// combinations, and the steel and timber set-ups that hand all of it to the
// check objects.
#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Datigen.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

void ControllaColonne(int n)
{
    if (n < 0 || n > MaxColonneForze)
        vantor::LanciaRangeError(n, 0, MaxColonneForze);
}

const corlin::TSefAsta& AstaSef(const corlin::TSefInput& sef, int asta)
{
    if (asta < 1 || asta > sef.NumAste || static_cast<std::size_t>(asta) >= sef.Aste.size())
        vantor::LanciaRangeError(asta, 1, sef.NumAste);
    return sef.Aste[static_cast<std::size_t>(asta)];
}

const corlin::TSefNodo& NodoSef(const corlin::TSefInput& sef, int nodo)
{
    if (nodo < 1 || nodo > sef.NumNodi || static_cast<std::size_t>(nodo) >= sef.Nodi.size())
        vantor::LanciaRangeError(nodo, 1, sef.NumNodi);
    return sef.Nodi[static_cast<std::size_t>(nodo)];
}

double MomentoMassimo(const corlin::TSollAsta& s) { return std::max(std::abs(s[5]), std::abs(s[7])); }

} // namespace

TForzeColonneAsta ForzeAzioniCalcolo(corlin::TDatiCalcoloSEF& calc, int ultimaAzione, uint8_t tipo)
{
    ControllaColonne(ultimaAzione);
    return [&calc, ultimaAzione, tipo](int asta, double x) {
        std::vector<std::array<double, 9>> r;
        const std::vector<double> pos{x};
        for (int a = 1; a <= ultimaAzione; ++a)
            r.push_back(calc.GetDiagAsta(asta, a, tipo, 0, &pos, 1.0)[0]);
        return r;
    };
}

TForzeColonneAsta ForzeInviluppiComb(corlin::TPreparaDatiInviluppo& inv, const std::vector<TTipoVerificaInviluppo>& tipi,
                                     int gruppo)
{
    const auto colonne = ColonneInviluppo(tipi);
    return [&inv, tipi, colonne, gruppo](int asta, double x) {
        std::vector<std::array<double, 9>> r;
        const std::vector<double> pos{x};
        corlin::TDatiInviluppo def;
        for (const auto& c : colonne) {
            // A seismic part goes in with its non-seismic part, just before.
            if (c.Parte == TParteInviluppo::Sismica)
                continue;
            const auto tipo = static_cast<corlin::TTipoVerifica>(tipi[c.Tipo].TipoVerifica);
            inv.getDatiInviluppoCombSingola(tipo, c.Comb, def);
            const auto e = inv.GetDiagAstaUtente(asta, tipo, def, gruppo, &pos, 1.0);
            const auto& mn = e.Min.Valori[0];
            const auto& mx = e.Max.Valori[0];
            if (c.Parte == TParteInviluppo::Intera) {
                r.push_back(MomentoMassimo(mn) > MomentoMassimo(mx) ? mn : mx);
                continue;
            }
            // One combination: its extremes differ by the seismic terms
            // alone, each value's taken with both signs.
            std::array<double, 9> g = mn, s = mn;
            for (std::size_t k = 3; k < 9; ++k) {
                g[k] = 0.5 * (mx[k] + mn[k]);
                s[k] = 0.5 * (mx[k] - mn[k]);
            }
            r.push_back(g);
            r.push_back(s);
        }
        return r;
    };
}

void SismicheInviluppo(const corlin::TPreparaDatiInviluppo& inv, std::vector<TTipoVerificaInviluppo>& tipi)
{
    for (auto& t : tipi) {
        t.SismicaComb.assign(static_cast<std::size_t>(std::max(0, t.NumCombinazioni)), 0);
        for (int k = 1; k <= t.NumCombinazioni; ++k)
            t.SismicaComb[static_cast<std::size_t>(k - 1)] =
                inv.CombSismica(static_cast<corlin::TTipoVerifica>(t.TipoVerifica), k) ? 1 : 0;
    }
}

int CercaAsteNodo(const corlin::TSefInput& sef, int nodo)
{
    int n = 0;
    for (int i = 1; i <= sef.NumAste && static_cast<std::size_t>(i) < sef.Aste.size(); ++i) {
        const auto& a = sef.Aste[static_cast<std::size_t>(i)];
        n += (a.NodoI == nodo) + (a.NodoJ == nodo);
    }
    return n;
}

std::array<uint8_t, 6> GeneraVincoliNodoAsta(const corlin::TSefInput& sef, int nodo, int asta)
{
    const auto& a = AstaSef(sef, asta);
    if (nodo != a.NodoI && nodo != a.NodoJ)
        throw vantor::ERangeError("il nodo " + std::to_string(nodo) + " non è un estremo dell'asta " +
                                  std::to_string(asta));
    std::array<uint8_t, 6> v{};
    const auto& n = NodoSef(sef, nodo);
    for (std::size_t k = 0; k < 6; ++k)
        v[k] = n.Vincoli[k] != 0 ? 1 : 0;
    return v;
}

quarnet::TQORVA_StatiSez StatiDaDiagrammi(const std::vector<std::array<double, 9>>& d)
{
    ControllaColonne(static_cast<int>(d.size()));
    quarnet::TQORVA_StatiSez s;
    for (std::size_t a = 0; a < d.size(); ++a) {
        // c1..c6 are N, Mt, Mxz, Txz, Mxy, Txy at places 3..8.
        const auto& v = d[a];
        const float f[6] = {float(v[3]), float(v[8]), float(v[6]), float(v[5] / 100.0), float(v[7] / 100.0),
                            float(v[4] / 100.0)};
        for (std::size_t k = 0; k < 6; ++k)
            s.Set<float>(a * 44 + 4 * k, f[k]);
    }
    return s;
}

void AggiungiSezioneVerificaAsta(const corlin::TSefInput& sef, const TForzeColonneAsta& forze, int numColonne,
                                 int tipoEstremo, int astaSef, int nodo, double ascissaLocaleCm, float distanzaMm,
                                 int vincoliCatena, quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az)
{
    AstaSef(sef, astaSef);
    quarnet::TSezioneAsta q;
    q.Distanza = distanzaMm;
    if (tipoEstremo == 0) {
        if (vincoliCatena >= 0)
            q.Vincoli.fill(static_cast<uint8_t>(vincoliCatena));
        else
            q.Vincoli = GeneraVincoliNodoAsta(sef, nodo, astaSef);
    }
    q.Giunto = tipoEstremo == 1 && CercaAsteNodo(sef, nodo) > 2;
    const auto d = forze(astaSef, ascissaLocaleCm);
    if (static_cast<int>(d.size()) != numColonne)
        throw vantor::ERangeError("colonne di sollecitazione " + std::to_string(d.size()) + " invece di " +
                                  std::to_string(numColonne));
    geom.Sez.push_back(q.Immagine());
    az.StatiSez.push_back(StatiDaDiagrammi(d));
}

void PreparaSezioniVerificaAsta(const corlin::TSefInput& sef, const TForzeColonneAsta& forze, int numColonne,
                                const TElemsAsteVerif& el, bool catenaFissa, quarnet::TQORVA_Geometria& geom,
                                quarnet::TQORVA_Azioni& az, quarnet::TAsta_Class& asta)
{
    ControllaColonne(numColonne);
    if (el.Num < 1)
        throw vantor::ERangeError("catena di aste vuota");
    const auto n = static_cast<std::size_t>(el.Num);
    if (el.LuciSef.size() < n || el.AstaNonInv.size() < n || el.IndSef.size() < n)
        throw vantor::ERangeError("catena di aste incompleta");
    std::vector<float> luci(el.LuciSef.begin(), el.LuciSef.begin() + el.Num);
    std::vector<uint8_t> nonInv(el.AstaNonInv.begin(), el.AstaNonInv.begin() + el.Num);
    const int nSez = el.NSez.empty() ? 0 : el.NSez[0];
    const auto sezioni = CollocaSezioniCatena(luci, nonInv, nSez);
    if (sezioni.size() > 255)
        throw vantor::ERangeError("troppe sezioni di verifica sull'asta: " + std::to_string(sezioni.size()));
    const auto dist = DistanzeSezioni(sezioni);

    double lungMm = 0;
    for (float l : luci)
        lungMm += 10.0 * l;
    geom = quarnet::TQORVA_Geometria{};
    geom.Parte1.Set<float>(0, static_cast<float>(lungMm));
    az.StatiSez.clear();
    for (std::size_t j = 0; j < sezioni.size(); ++j) {
        const auto& s = sezioni[j];
        const int m = s.Membro;
        const int sefAsta = el.IndSef[static_cast<std::size_t>(m - 1)];
        const auto& a = AstaSef(sef, sefAsta);
        const bool dir = nonInv[static_cast<std::size_t>(m - 1)] != 0;
        const int nodo = s.Nodo == 0 ? 0 : ((s.Nodo == 1) == dir ? a.NodoI : a.NodoJ);
        AggiungiSezioneVerificaAsta(sef, forze, numColonne, s.TipoEstremo, sefAsta, nodo, s.AscissaLocale,
                                    static_cast<float>(dist[j]), catenaFissa && j == 0 ? 1 : catenaFissa ? 0 : -1,
                                    geom, az);
    }
    asta.SetGeom(geom);
    const int ultima = static_cast<int>(sezioni.size()) - 1;
    asta.CollocaSEZAsta(geom.Sez, ultima, az.StatiSez, ultima);
}

void PreparaInputVerificaAsta(const TDatiVerificaAsta& d, quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az,
                              quarnet::TAsta_Class& asta)
{
    if (d.Sef == nullptr || d.El == nullptr || !d.Forze)
        throw vantor::EMovra("Verifica dell'asta: dati del calcolo mancanti");
    if (d.Azioni.size() > quarnet::MaxAzioniBase)
        vantor::LanciaRangeError(static_cast<long long>(d.Azioni.size()), 0, quarnet::MaxAzioniBase);
    if (d.Comb.size() > quarnet::MaxCombinazioni)
        vantor::LanciaRangeError(static_cast<long long>(d.Comb.size()), 0, quarnet::MaxCombinazioni);
    geom = quarnet::TQORVA_Geometria{};
    az = quarnet::TQORVA_Azioni{};
    for (std::size_t i = 0; i < d.Azioni.size(); ++i) {
        const auto img = d.Azioni[i].Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, az.AzBase.data() + i * img.Dimensione);
    }
    for (std::size_t i = 0; i < d.Comb.size(); ++i) {
        TCombinazioneAsta c = d.Comb[i];
        c.Durata = Durata_COMB(d.Azioni, c);
        if (c.Nome.empty())
            c.Nome = NomeCombinazioneAsta(c.Numero, c.Tipo, c.Durata);
        const auto img = c.Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, az.Comb.data() + i * img.Dimensione);
    }
    PreparaSezioniVerificaAsta(*d.Sef, d.Forze, d.NumColonne, *d.El, d.CatenaFissa, geom, az, asta);
    asta.SetAzioniBase(az);
    asta.SetCombCarico(az);
}

namespace {

// The chain's members from the model, when the caller left the section to it.
std::vector<TDatiAstaModello> CatenaDalModello(const TDatiVerificaAsta& d)
{
    if (d.Modello == nullptr)
        throw vantor::EMovra("Verifica dell'asta \"" + d.Titolo + "\": profilo non indicato e modello mancante");
    if (d.El == nullptr || d.El->Num < 1 || d.El->IdGlob.size() < static_cast<std::size_t>(d.El->Num))
        throw vantor::ERangeError("catena di aste vuota");
    return DatiCatenaModello(*d.Modello, std::vector<int32_t>(d.El->IdGlob.begin(), d.El->IdGlob.begin() + d.El->Num));
}

} // namespace

void PreparaVerificaAstaAcciaio(const TDatiVerificaAsta& dIn, const TDatiVerificaAcciaio& aIn, quarnet::TPontar_BClasse& cl,
                                quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az)
{
    if (aIn.Profilo1.empty()) {
        auto d = dIn;
        auto a = aIn;
        CompletaVerificaAstaAcciaio(CatenaDalModello(d).front(), d, a);
        PreparaVerificaAstaAcciaio(d, a, cl, geom, az);
        return;
    }
    const auto& d = dIn;
    const auto& a = aIn;
    PreparaInputVerificaAsta(d, geom, az, cl);
    cl.DimIRR();
    const bool colonna = AstaVerticale(d.Asta);
    cl.SetNome(d.Titolo);
    cl.SetIncrAZ08(a.IncrAZ08);
    cl.SetTyNorma(CodiceNormaAcciaio(a.CodiceNorma, a.MetodoVerifica));
    cl.SetMatSteel({a.Acciaio.Nome, a.Acciaio.fy, a.Acciaio.fu, a.Acciaio.E, FattoreSicurezzaAcciaio(a.Acciaio.GammaM0)});
    cl.SetMetodoVer(a.VerResEla ? 0 : 4);
    cl.SetLimiteSnell(false);
    cl.SetZonaSismica(1);
    cl.SetFunzElem(CodiceFunzioneAcciaio(d.Asta));

    quarnet::TSezOmbrik s;
    s.Nome = a.NomeSezione.substr(0, 30);
    s.fy = a.Acciaio.fy;
    s.Densita = 7850;
    const auto p1 = quarnet::ConvertiProfInOmbrikIn(a.Profilo1);
    if (!a.Profilo2.empty()) {
        quarnet::PosProf_Composti(s, p1, quarnet::ConvertiProfInOmbrikIn(a.Profilo2), a.Interasse);
        cl.SetTyInPut(5);
    } else {
        s.P1 = p1;
        s.TipoInput = 3;
        cl.SetTyInPut(3);
    }
    quarnet::CalcolaOmbrik(s);
    cl.SetSezOmbrik(s);
    cl.SetTipoSezComp(TipoSezComposta(a.TipoCollegamento));
    cl.SetSezRot(0);
    cl.Setq0(a.q0);
    cl.SetUsaEC3_6_41(a.UsaEC3_6_41);
    TPontar_DeFo def = a.DeFo;
    def.Spostamenti = d.Spostamenti;
    if (colonna)
        def.Umax = def.Uvar = def.Controfreccia = 0;
    cl.SetDEF(def);
    TPontar_DtGen gen = a.DatiGen;
    gen.Dissipativa = d.Dissipativa;
    cl.SetDatiGen(gen);
    cl.SetSTAB(d.Stab);
    cl.SetLunghezzeLibere(d.BetaY, d.BetaZ);
}

void PreparaVerificaAstaLegno(const TDatiVerificaAsta& dIn, const TDatiVerificaLegno& lIn, quarnet::TQORVA_Cl& cl,
                              quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az)
{
    if (lIn.Dim1 <= 0 || lIn.Dim2 <= 0) {
        auto d = dIn;
        auto l = lIn;
        const auto catena = CatenaDalModello(d);
        CompletaVerificaAstaLegno(catena.front(), d, l);
        // The service class of the chain is its members' worst.
        for (const auto& m : catena)
            l.ClasseServizio = std::max(l.ClasseServizio, m.ClasseServizio);
        PreparaVerificaAstaLegno(d, l, cl, geom, az);
        return;
    }
    const auto& d = dIn;
    const auto& l = lIn;
    cl.InizializzaStruttura(0, 0, 0, 0, 0, 0, 0, 0, false);
    PreparaInputVerificaAsta(d, geom, az, cl);
    cl.SetMatLegno(l.Legno.Immagine());
    quarnet::TQORVA_DatiGenerali g;
    g.Titolo = d.Titolo.substr(0, 20);
    g.ClasseServizio = l.ClasseServizio;
    g.Norma = static_cast<uint8_t>(CodiceNormaLegno(l.CodiceNorma));
    g.Funzione = static_cast<uint8_t>(CodiceFunzioneLegno(d.Asta));
    g.TipoStab = d.Stab.Tipo;
    g.ValoreCritico = d.Stab.ValoreCritico;
    g.Moltiplicatore = d.Stab.Moltiplicatore;
    g.BetaY = d.BetaY;
    g.BetaZ = d.BetaZ;
    cl.SetDatiGEN(g);
    const auto sez = SezioneListaLegno(l.Dim1, l.Dim2);
    cl.SetListaSez({sez.Attiva, sez.SemiBaseSx, sez.SemiBaseDx, sez.Altezza});
    TQORVA_DatiDEFo def = l.DeFo;
    def.Spostamenti = d.Spostamenti;
    cl.SetDeFo(def);
}

TVetComb::TVetComb(int numPianiUsati)
{
    if (numPianiUsati < 0 || numPianiUsati > 10000)
        vantor::LanciaRangeError(numPianiUsati, 0, 10000);
    t_.resize(static_cast<std::size_t>(numPianiUsati) + 1);
}

TVetComb::~TVetComb() = default;

const nubrel::TTabellaCombinazioni& TVetComb::Tabella(const nubrel::TDatiGen& g, int piano)
{
    auto& e = vantor::At(t_, piano);
    if (!e) {
        e = std::make_unique<nubrel::TTabellaCombinazioni>();
        g.GetCombinazioni(piano, *e);
    }
    return *e;
}

void PreparaCombinazioniVerificaAsta(const nubrel::TDatiGen& g, int piano, int gruppo, TVetComb& cache,
                                     const std::vector<int>& tipi, vantor::TNormativa codiceNorma, bool valutazione,
                                     const std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb)
{
    comb.clear();
    const auto& t = cache.Tabella(g, piano);
    for (int tipo : tipi) {
        const int n = g.GetNumCombinazioniFisse(tipo) + g.getNumCombinazioniUtente(tipo);
        const auto valide = g.getIndiciAzioniValideTipoVerifica(tipo);
        CombinazioniDaTabella(tipo, codiceNorma, valutazione, n, valide,
                              [&](int j, int k) { return t.At(tipo, gruppo, j + 1, k + 1); }, azioni, comb);
    }
}

} // namespace checkdata
