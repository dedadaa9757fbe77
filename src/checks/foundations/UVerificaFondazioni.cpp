// Foundation beams in the check run: the web checked as a reinforced-
// concrete span, the soil under the footing against the design bearing
// capacity of the geotechnical routines.
#include "checks/foundations/UVerificaFondazioni.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

TGeometriaTraveFondazione GeometriaTraveFondazione(const vantor2::TSezione& s)
{
    TGeometriaTraveFondazione g;
    using vantor2::FormaTipologia;
    using vantor2::TFormaTipologia;
    if (FormaTipologia(s.Forma) == TFormaTipologia::Fondazione) {
        g.Anima = s.D[1];
        g.Bfond = s.D[1] + s.D[2] + s.D[3] + s.D[4] + s.D[5];
        g.H = s.H[1] + s.H[2] + s.H[3];
    } else if (FormaTipologia(s.Forma) == TFormaTipologia::Rettangolare && s.Fondazione) {
        g.Anima = g.Bfond = s.D[1];
        g.H = s.D[2];
    } else {
        throw vantor::EMovra("Sezione \"" + s.Nome + "\" non prevista per le travi di fondazione");
    }
    // Negated tests: a width that is not a number is refused as well.
    if (!(g.Anima > 0) || !(g.Bfond > 0))
        throw vantor::EMovra("Trave di fondazione \"" + s.Nome +
                             "\" con larghezza nulla o negativa: verifica non eseguita");
    if (!(g.H > 0))
        throw vantor::EMovra("Trave di fondazione \"" + s.Nome +
                             "\" con altezza nulla o negativa: verifica non eseguita");
    return g;
}

namespace {


const vantor::TDatiDAN& DanDelCaso(const TDatiPortanzaCampata& d, int approccio, vantor::TDatiDAN& tmp)
{
    tmp = d.Dan;
    // The approach-5 record reads its γR (R2) in the first resistance group,
    // as the defaults give it.
    if (approccio == 5 && d.CodiceNorma != vantor::TNormativa::Eurocodici)
        tmp.Gruppi[2][0] = d.Dan.Gruppi[3][0];
    return tmp;
}

} // namespace

double CoeffSicPortanzaNormativa(vantor::TNormativa norma) { return norma == vantor::TNormativa::Norm0 ? 2.0 : norma == vantor::TNormativa::Norm1 ? 3.0 : 1.0; }

int BloccoPortanzaStatoLimite(uint8_t statoLimite)
{
    switch (statoLimite) {
    case 0: return 0;
    case 8: return 1;
    case 1: return 2;
    default: vantor::LanciaRangeError(statoLimite, 0, 8);
    }
    return 0;
}

TRisPortanzaTrave PortanzaSezioneCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso, double X,
                                         double p)
{
    vantor::TDatiDAN tmp;
    const auto& dan = DanDelCaso(d, caso.Approccio, tmp);
    // M1 (set 1) or M2 (set 2) on the strata.
    TTabellaFattoriUtente fattoriM(58, 1.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        fattoriM[i] = dan.Gruppi[0][i];
        fattoriM[29 + i] = dan.Gruppi[1][i];
    }
    const int insiemeM = caso.Approccio == 4 ? 1 : 2;
    TMatColStra colonne(d.Colonne.size());
    for (std::size_t k = 1; k < d.Colonne.size(); ++k)
        if (k < d.ConColonna.size() && d.ConColonna[k])
            ApplicaCoefficientiParzialiStrati(true, 0, insiemeM, colonne[k], d.Colonne[k], fattoriM);
    // γR: R1, R2, R3 in groups of 27.
    TTabellaFattoriR fattoriR(81, 1.0f);
    fattoriR[0] = dan.Gruppi[2][0];
    fattoriR[27] = dan.Gruppi[3][0];
    fattoriR[54] = dan.Gruppi[4][0];
    const bool italiana = d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018;
    TFlagPortanza f;
    f.FondazioneMista2018 = d.FondazioniMiste;
    f.ntc2018 = d.CodiceNorma == vantor::TNormativa::DM2018;
    f.rocciaOEurocodice = d.CodiceNorma == vantor::TNormativa::Eurocodici;
    f.soloApproccio2 = d.SoloApproccio2 && italiana;
    f.sismica = caso.Sismica && italiana;
    TDatiPortanzaTrave t;
    t.lunghezze = d.Lunghezze;
    t.conColonna = d.ConColonna;
    t.metodo = d.Metodo;
    t.drenata = caso.LungoTermine;
    t.B = d.Geo.Bfond;
    t.sigma = p;
    t.FS = CoeffSicPortanzaNormativa(d.CodiceNorma);
    t.X = X;
    t.daStratigrafia = d.DaStratigrafia;
    t.qUtente = d.qUtente;
    // The seismic reductions of the capacity are not applied here: the
    // input stays neutral (no inertial or kinematic effect).
    TEff_Inerziale_Cinem_In sismici;
    // A given design pressure was made for the static rows of the case's
    // set: a seismic row takes its characteristic resistance over the
    // seismic γR.
    double gammaRStatico = 0;
    if (!d.DaStratigrafia && f.sismica) {
        TFlagPortanza statico = f;
        statico.sismica = false;
        gammaRStatico = GammaRPortanza(statico, sismici, fattoriR, 0, true);
        t.qUtente = PressioneAssegnataRigaSismica(d.qUtente, gammaRStatico, GammaRPortanza(f, sismici, fattoriR, 0, true));
    }
    TRisPortanzaTrave r;
    CalcolaPortanzaTraveFondazione(f, sismici, colonne, t, fattoriR, 0, true, r);
    // What the section was checked with, for the report and the result
    // window: the set of factors and γR (the in-situ methods take it out of
    // the core); a given design pressure has no γR of ours.
    auto& out = r.dettaglio.DatiOut_EffettiCin;
    out.InsiemeFattori = static_cast<uint8_t>(!italiana        ? TInsiemeFattoriGeo::NonRegistrato
                                              : f.sismica       ? TInsiemeFattoriGeo::SismicoA1M1
                                              : caso.Approccio == 5 ? TInsiemeFattoriGeo::A2M2R2
                                              : f.soloApproccio2    ? TInsiemeFattoriGeo::A1M1R3
                                                                    : TInsiemeFattoriGeo::A1M1R1);
    if (gammaRStatico > 0) {
        out.GammaR = static_cast<float>(GammaRPortanza(f, sismici, fattoriR, 0, true));
        out.PressioneAssegnata = static_cast<float>(d.qUtente);
        out.GammaRPressioneAssegnata = static_cast<float>(gammaRStatico);
    } else if (!d.DaStratigrafia)
        out.GammaR = 0;
    else if (d.Metodo >= 5 && d.Metodo <= 7)
        out.GammaR = static_cast<float>(GammaRMetodiInSito(f, fattoriR, true, 0));
    else
        out.GammaR = static_cast<float>(GammaRPortanza(f, sismici, fattoriR, 0, true));
    return r;
}

TEsitoTerrenoTrave VerificaTerrenoCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso,
                                          const std::vector<TPressioneSezioneTrave>& sezioni)
{
    TEsitoTerrenoTrave e;
    e.Eseguito = true;
    for (std::size_t k = 1; k < d.Colonne.size(); ++k)
        if (k < d.ConColonna.size() && d.ConColonna[k])
            e.ProfPosa = std::max(e.ProfPosa, static_cast<double>(d.Colonne[k].ProfPFond) - d.Colonne[k].PosPianoPosa);
    for (const auto& s : sezioni) {
        // Only compression loads the soil; a lifted section carries nothing.
        const double p = s.p > 0 ? s.p : 0.0;
        const TRisPortanzaTrave r = PortanzaSezioneCampata(d, caso, s.X, p);
        // Ratios are kept at two decimals: of two sections with the same
        // ratio the more loaded one is reported.
        if (r.cs < e.CoeffSic || (r.cs == e.CoeffSic && p > e.sigma) || std::isnan(r.cs)) {
            e.CoeffSic = r.cs;
            e.Ascissa = s.X;
            e.sigma = p;
            e.qlim = r.qlim;
            e.qd = r.qd;
            e.Dettaglio = r.dettaglio;
            // A column that cannot be used (or none) leaves the routine's
            // result at 0 with its reason in the outcome: it fails.
            e.Codice = r.risultato != 0 ? r.risultato
                       : r.esito != Codice(TEsitoGeotecnico::BreveTermineNonNecessaria) ? r.esito
                                                                                       : 0;
            e.Avviso = r.esito == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria) ? r.esito : 0;
        }
    }
    return e;
}

TEsitoSpostamentoSldTrave VerificaSpostamentoSldCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso,
                                                        const std::vector<TPressioneSezioneTrave>& sld, double k,
                                                        double ammesso)
{
    using vantor::Matematica::confrS;
    TEsitoSpostamentoSldTrave e;
    e.Eseguito = true;
    e.Ammesso = ammesso;
    const bool soloA2 = d.SoloApproccio2 && (d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018);
    bool primo = true;
    for (const auto& s : sld) {
        const double p = s.p > 0 ? s.p : 0.0;
        // The limit of the hyperbolic law: the capacity of the section on
        // the strata of set A1 (qd = qlim/γR; γR = 2.3 of approach 2 taken
        // back out).
        const TRisPortanzaTrave r = PortanzaSezioneCampata(d, caso, s.X, p);
        const double sigmaLim = soloA2 ? 2.3 * r.qd : r.qd;
        double u = 0, ur = 0, cs = 0;
        uint8_t codice = 0;
        VerificaSpostamentoResiduoSLD(u, ur, cs, codice, ammesso, k, sigmaLim, p);
        if (primo || confrS(cs, e.CoeffSic, 2) < 0) {
            primo = false;
            e.CoeffSic = cs;
            e.Ascissa = s.X;
            e.Sigma = p;
            e.SigmaLim = sigmaLim;
            e.uTot = u;
            e.uRes = ur;
            e.Codice = codice;
        }
    }
    return e;
}

TRisSchiacc VerificaSchiacciamentoCampata(int tipo, const std::vector<TPressioneSezioneTrave>& sezioni,
                                          double resistenza)
{
    TRisSchiacc out;
    out.cs = 320000;
    for (const auto& s : sezioni) {
        TRisSchiacc r;
        VerificaSchiacciamentoFondazione(tipo, r, resistenza, s.X, s.p > 0 ? s.p : 0.0);
        if (r.cs < out.cs || std::isnan(r.cs) || !out.Eseguita) {
            out = r;
            out.Eseguita = true;
        }
    }
    return out;
}

void ScriviSpostamentoSldTrave(checkdata::TCampata& c, const TEsitoSpostamentoSldTrave& e)
{
    ScriviBloccoCedimentoSld(c.Mat_CA.CedSLD(), e, 320000.0);
}

void ScriviSchiacciamentoTrave(checkdata::TCampata& c, int entry, const TRisSchiacc& r)
{
    using S = checkdata::TCampataRisSchiaccAx;
    const auto b = c.Mat_CA.RisSchiaccB();
    const std::size_t o = static_cast<std::size_t>(entry) * S::DimEntry;
    std::memset(b.data() + o, 0, S::DimEntry);
    if (!r.Eseguita)
        return;
    b.SetBool(o + S::OffEseguita, true);
    b.Set<float>(o + 1, r.X);
    b.Set<float>(o + 5, r.Rcd);
    b.Set<float>(o + 9, r.Ed);
    b.Set<float>(o + 13, std::isfinite(r.cs) ? std::min(r.cs, 320000.0f) : 0.0f);
    b.SetBool(o + S::OffEsito, r.esito);
    // The message as a short string of up to 50 characters.
    const std::string m = r.MessErr.substr(0, 50);
    b.SetB(o + 18, static_cast<uint8_t>(m.size()));
    std::memcpy(b.data() + o + 19, m.data(), m.size());
}

TCedimentoPunto CedimentoPuntoFondazione(const TarrayColStra& colonna, double k, double anni, double L, double B,
                                         double p)
{
    TCedimentoPunto c;
    const double q = std::isfinite(p) ? std::max(p, 0.0) : 0.0;
    if (!(L > 0) || !(B > 0) || colonna.High() < 1)
        return c;
    c.Immediato = k > 0 ? q / k : 0.0;
    if (!(q > 0)) {
        c.Calcolato = true;
        return c;
    }
    // The creep factor needs a time: none given is the immediate settlement.
    const double t = anni >= 0.1 ? anni : 0.1;
    double prof = 0, w = 0;
    c.Calcolato = CalcolaCedimentoStrati(colonna, prof, w, 20, t, 0, L, B, q) == 1 && std::isfinite(w);
    c.Consolidazione = c.Calcolato ? w : 0.0;
    return c;
}

void CedimentiServizio(checkdata::TCedimentoSL& rec, uint8_t codice, uint8_t millesimi,
                       const std::vector<TPuntoCedimento>& punti, const TarrayColStra& colonna, double k, double anni,
                       double L, double B)
{
    if (punti.empty())
        return;
    if (!rec.Eseguito) {
        // The first point must become both extremes: the largest starts at
        // no settlement, the smallest above any settlement.
        rec.Maggiore.Tot = 0;
        rec.Minore.Tot = std::numeric_limits<float>::lowest();
    }
    bool tutti = true;
    for (const auto& pt : punti) {
        const auto c = CedimentoPuntoFondazione(colonna, k, anni, L, B, pt.p);
        tutti = tutti && c.Calcolato;
        checkdata::AggiornaValoreMassimo(codice, rec, static_cast<float>(pt.x), static_cast<float>(pt.y),
                                         static_cast<float>(pt.z), static_cast<float>(c.Immediato),
                                         static_cast<float>(c.Consolidazione), millesimi);
    }
    if (!tutti) {
        rec.CoeffSic = 0;
        rec.Code = codice;
        rec.Eseguito = 1;
    }
}

double ModuloWinklerAsta(const corlin::TSefInput& sef, int asta)
{
    if (asta < 1 || asta >= static_cast<int>(sef.Aste.size()))
        return 0;
    const auto& a = sef.Aste[static_cast<std::size_t>(asta)];
    if (a.Terreno < 1 || a.Terreno >= static_cast<int>(sef.Terreni.size()))
        return 0;
    const double K = sef.Terreni[static_cast<std::size_t>(a.Terreno)].K[2];
    double b = 0;
    if (a.Sezione >= 1 && a.Sezione < static_cast<int>(sef.Sezioni.size())) {
        const auto& s = sef.Sezioni[static_cast<std::size_t>(a.Sezione)];
        b = std::abs(s.Geo[6] - s.Geo[5]);
    }
    return b > 0 ? K / b : K;
}

void ScriviEsitoTerrenoTrave(checkdata::TCampata& c, int statoLimite, const TCasoTerrenoTrave& caso,
                             const TEsitoTerrenoTrave& e)
{
    const auto blocco = c.Mat_CA.PortFond(statoLimite);
    const std::size_t o = checkdata::TCampataPortFondAx::Off(caso.Entry);
    blocco.AzzeraEntry(caso.Entry);
    if (!e.Eseguito)
        return;
    auto F = [](double v) { return static_cast<float>(v); };
    blocco.SetBool(o + 0, true);
    blocco.Set<float>(o + 1, F(e.Ascissa));
    blocco.Set<float>(o + 9, F(e.ProfPosa));
    blocco.Set<float>(o + 13, F(e.sigma));
    blocco.Set<float>(o + 17, F(e.qlim));
    blocco.Set<float>(o + 21, F(e.qd));
    const auto img = vantor2::ImmagineDi(e.Dettaglio);
    std::memcpy(blocco.data() + o + 25, img.data(), TRisPortanzaCompatta::Dimensione);
    blocco.Set<float>(o + checkdata::TCampataPortFondAx::OffCoeffSic, F(e.CoeffSic));
    blocco.SetB(o + checkdata::TCampataPortFondAx::OffCode, e.Codice);
    blocco.SetB(o + checkdata::TCampataPortFondAx::OffCodeWarn, e.Avviso);
}

bool VerificaPortanzaCampataStatoLimite(checkdata::TCampata& c, uint8_t statoLimite, bool abilitata, bool suTerreno,
                                        const TDatiPortanzaCampata& d, const TPressioniTerrenoStatoLimite& pressioniStato,
                                        double resistenzaCls)
{
    // The damage-limit combinations are seismic ones: under approach 1 set
    // A1's entry takes them with M1 and the seismic γR (NTC 2008 and NTC 2018
    // §7.11.5.3.1 Tab. 7.11.II), set A2's none; approach 2 checks them on R3,
    // the same γR, as the ultimate rows.
    TPressioniTerrenoStatoLimite p = pressioniStato;
    const bool italiana = d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018;
    if (statoLimite == corlin::TV_SLD && italiana && !d.SoloApproccio2 && !p.A1.empty()) {
        p.Sismiche.insert(p.Sismiche.end(), p.A1.begin(), p.A1.end());
        p.A1.clear();
        p.A2.clear();
    }
    const int ls = BloccoPortanzaStatoLimite(statoLimite);
    const auto blocco = c.Mat_CA.PortFond(ls);
    for (int i = 0; i < 4; ++i)
        blocco.AzzeraEntry(i);
    if (!suTerreno || !abilitata)
        return blocco.EsitoVerifiche();
    using S = checkdata::TCampataRisSchiaccAx;
    const auto schiacc = c.Mat_CA.RisSchiaccB();
    for (const auto& caso : CasiTerrenoTrave) {
        if (!checkdata::VerificaPortanzaRichiesta(caso.Approccio, caso.LungoTermine, d.CodiceNorma, false,
                                                  d.SoloApproccio2, d.VerificaBreveTermine, 0))
            continue;
        auto dc = d;
        dc.qUtente = checkdata::LimitePressioneTerreno(checkdata::PreferenzeVerifiche(), statoLimite, caso.Approccio,
                                                       caso.LungoTermine);
        const auto& pressioni = caso.Approccio == 4 ? p.A1 : p.A2;
        // The static pressures with the case's approach and, in set A1, the
        // seismic ones with theirs: the smaller ratio is the entry's. A set
        // with no pressures of its own (a step of the assessment has only
        // seismic combinations) leaves its entry unchecked.
        const bool conSismiche = caso.Approccio == 4 && !p.Sismiche.empty();
        if (pressioni.empty() && conSismiche) {
            auto cs = caso;
            cs.Sismica = true;
            ScriviEsitoTerrenoTrave(c, ls, caso, VerificaTerrenoCampata(dc, cs, p.Sismiche));
        } else if (!pressioni.empty() || p.Sismiche.empty()) {
            auto e = VerificaTerrenoCampata(dc, caso, pressioni);
            if (conSismiche) {
                auto cs = caso;
                cs.Sismica = true;
                const auto es = VerificaTerrenoCampata(dc, cs, p.Sismiche);
                if (es.CoeffSic < e.CoeffSic || std::isnan(es.CoeffSic))
                    e = es;
            }
            ScriviEsitoTerrenoTrave(c, ls, caso, e);
        } else {
            continue;
        }
        blocco.Set<float>(checkdata::TCampataPortFondAx::Off(caso.Entry) + 5, static_cast<float>(d.Geo.Bfond));
        // The concrete of the beam under the soil pressure of the set (its
        // design strength αcc·fck/γc, NTC 2018 §4.1.2.1.1.1): the worst
        // limit state stays; the seismic pressures load set A1's.
        if (resistenzaCls > 0) {
            const int entry = caso.Approccio == 4 ? 0 : 1;
            const std::size_t o = static_cast<std::size_t>(entry) * S::DimEntry;
            std::vector<TPressioneSezioneTrave> tutte = pressioni;
            if (conSismiche)
                tutte.insert(tutte.end(), p.Sismiche.begin(), p.Sismiche.end());
            const auto r = VerificaSchiacciamentoCampata(1, tutte, resistenzaCls);
            if (!schiacc.Bool(o) || !(r.cs >= schiacc.Get<float>(o + 13)))
                ScriviSchiacciamentoTrave(c, entry, r);
        }
    }
    return blocco.EsitoVerifiche();
}

std::string MessaggioTerrenoTrave(uint8_t codice, int approccio)
{
    if (codice == 0)
        return "";
    std::string t;
    IdentificaErroreGeotecnico(codice, approccio == 4 ? 1 : 2, t);
    if (t.empty())
        t = "Verifica del terreno non superata (codice " + std::to_string(codice) + ")";
    return t;
}

namespace {

// The span's sub-segments and the strata under its nodes: the column of
// the plinth data on the node's fixed line, else the preferences' default
// column; the base lies H below the top of the beam.
TDatiPortanzaCampata DatiPortanzaDaModello(const checkdata::TCampata& c, const nubrel::TInputMovra& m,
                                           const TGeometriaTraveFondazione& geo)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto& v = pref.Varie;
    TDatiPortanzaCampata d;
    d.Geo = geo;
    d.CodiceNorma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    d.Metodo = v.Metodo_verifica_capacita_portante + 1;
    d.DaStratigrafia = static_cast<bool>(v.Calc_Port_Da_Strat);
    d.SoloApproccio2 = checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), d.CodiceNorma);
    d.FondazioniMiste = static_cast<bool>(v.Fondazioni_miste_6_4_3_3);
    d.VerificaBreveTermine = static_cast<bool>(v.Esegui_Verifica_Port_Bt);
    checkdata::ImpostaDatiPortanzaDefault(m, 4, d.Dan);
    const int n = c.Aste.Conta();
    if (n < 1)
        throw vantor::EMovra("Trave di fondazione senza aste");
    d.Lunghezze.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k)
        d.Lunghezze[static_cast<std::size_t>(k)] = vantor::At(c.Aste.Luci, k);
    d.Colonne.assign(static_cast<std::size_t>(n) + 2, TarrayColStra{});
    d.ConColonna.assign(static_cast<std::size_t>(n) + 2, false);
    const auto& strati = *m.ColonneStratigrafiche;
    const int numColonne = strati.numColonne();
    const int predefinita = pref.Plinti.StratiNs();
    for (int k = 1; k <= n + 1; ++k) {
        const int filo = vantor::At(c.Aste.Nodi, k);
        int col = filo >= 1 ? m.Plinti.getStrato(filo, c.Piano) : 0;
        if (col < 1 || col > numColonne)
            col = predefinita;
        if (col < 1 || col > numColonne)
            continue;
        auto& a = d.Colonne[static_cast<std::size_t>(k)];
        CostruisciColonnaStratiPlinto(strati.getColonna(col), a);
        a.ProfPFond = static_cast<float>(geo.H - vantor::At(c.Aste.Quote, k));
        d.ConColonna[static_cast<std::size_t>(k)] = true;
    }
    return d;
}

// Soil pressures of the span's sections, each the largest over the
// combinations of the foundation set (4 A1, 5 A2) of the ultimate kind, at
// its abscissa from the start of the span.
// `def`: only the combinations of that definition (DefinizioneCombinazioniBase).
std::vector<TPressioneSezioneTrave> PressioniCampataFondazione(const checkdata::TElemsAsteVerif& el,
                                                              TRisorseVerifica& r, int gruppo,
                                                              corlin::TTipoVerifica stato = corlin::TV_SLV,
                                                              const corlin::TDatiInviluppo* def = nullptr)
{
    std::vector<TPressioneSezioneTrave> out;
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    double x0 = 0;
    for (int k = 0; k < el.Num; ++k) {
        const int asta = el.IndSef[static_cast<std::size_t>(k)];
        const auto forma = corlin::CalcoloTensioniTerrenoAsta(calc, asta, 1, stato);
        if (forma.size() < 2)
            continue;
        const std::size_t n = forma.size();
        std::vector<double> mn, mx;
        const auto valori = [&](int cond) {
            const auto t = corlin::CalcoloTensioniTerrenoAsta(calc, asta, cond, stato);
            std::vector<double> v(n, 0.0);
            for (std::size_t i = 0; i < n && i < t.size(); ++i)
                v[i] = t[i].Pressione;
            return v;
        };
        if (def)
            inv.InviluppoValoriUtente(*def, gruppo, n, valori, mn, mx);
        else
            inv.InviluppoValori(stato, gruppo, n, valori, mn, mx);
        const auto& a = forma.front().Punto;
        const auto& b = forma.back().Punto;
        const double L = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
        const bool diritta = k >= static_cast<int>(el.AstaNonInv.size()) || el.AstaNonInv[static_cast<std::size_t>(k)] != 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(n - 1);
            out.push_back({x0 + (diritta ? t : 1 - t) * L, i < mx.size() ? mx[i] : 0.0});
        }
        x0 += L;
    }
    return out;
}

// The two ends of the span (the first station of its first member, the
// last of its last, each by the member's direction) with the soil pressure
// there, the largest over the combinations of the kind in set A1.
std::vector<TPuntoCedimento> EstremiCampataFondazione(const checkdata::TElemsAsteVerif& el, TRisorseVerifica& r,
                                                      corlin::TTipoVerifica stato)
{
    std::vector<TPuntoCedimento> out;
    if (el.Num < 1)
        return out;
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    for (const bool inizio : {true, false}) {
        const int k = inizio ? 0 : el.Num - 1;
        const int asta = el.IndSef[static_cast<std::size_t>(k)];
        const auto forma = corlin::CalcoloTensioniTerrenoAsta(calc, asta, 1, stato);
        if (forma.size() < 2)
            continue;
        const std::size_t n = forma.size();
        const bool diritta = k >= static_cast<int>(el.AstaNonInv.size()) || el.AstaNonInv[static_cast<std::size_t>(k)] != 0;
        const std::size_t i = (inizio == diritta) ? 0 : n - 1;
        std::vector<double> mn, mx;
        inv.InviluppoValori(stato, corlin::IE_FondazioneA1, 1, [&](int cond) {
            const auto t = corlin::CalcoloTensioniTerrenoAsta(calc, asta, cond, stato);
            return std::vector<double>{i < t.size() ? t[i].Pressione : 0.0};
        }, mn, mx);
        const auto& q = forma[i].Punto;
        out.push_back({q.X, q.Y, q.Z, mx.empty() ? 0.0 : mx[0]});
    }
    return out;
}

} // namespace

bool VerificaCampataFondazioneCAModello(checkdata::TCampata& c, TRisorseVerifica& r)
{
    // Left out with the assessment's concrete members: asked nothing, at
    // any limit state.
    if (CAEsclusoDallaValutazione(r))
        throw ENonRichiesta("Travi di fondazione in cemento armato escluse dalle preferenze della valutazione "
                            "sismica");
    // Base kind 5 is the allowable-stress method's; a step of the PGA
    // search reads its own limit state (SLV 0, SLC 8, SLD 1), checked at
    // the limit states as the design run's.
    if (r.InviluppoBase == 5)
        throw vantor::EMovra("Verifica alle tensioni ammissibili delle travi di fondazione non disponibile");
    const auto& m = r.Modello;
    const auto geo = GeometriaTraveFondazione(m.EditorTipologie.Tipologia(c.Tipologia));
    // A span is checked from scratch: the soil blocks of every limit state,
    // the crushing entries and the damage-limit settlement.
    for (int ls = 0; ls < 3; ++ls)
        for (int i = 0; i < 4; ++i)
            c.Mat_CA.PortFond(ls).AzzeraEntry(i);
    c.Mat_CA.RisSchiaccB().Azzera();
    c.Mat_CA.CedSLD().Azzera();

    auto& calc = r.Calcolo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(m, sef), c.Aste, el);
    bool suTerreno = false;
    double kTerreno = 0;
    if (!c.NervPlatea && el.Num > 0) {
        const int a = el.IndSef[0];
        // A soil record without a vertical modulus carries nothing: its
        // pressures would be zero and the check meaningless.
        if (a >= 1 && a < static_cast<int>(sef.Aste.size())) {
            const int t = sef.Aste[static_cast<std::size_t>(a)].Terreno;
            suTerreno = t > 0 && t < static_cast<int>(sef.Terreni.size()) &&
                        sef.Terreni[static_cast<std::size_t>(t)].K[2] > 0;
            // The modulus of the soil, not the spring per unit length of
            // the member (modulus times width) that the solver holds.
            if (suTerreno)
                kTerreno = ModuloWinklerAsta(sef, a);
        }
    }
    bool okPortanza = true;
    if (suTerreno) {
        const auto d = DatiPortanzaDaModello(c, m, geo);
        const auto& v = checkdata::PreferenzeVerifiche().Varie;
        const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
        const bool sldAttivo = dg.Sito.ZonaSismica != 0 && static_cast<bool>(v.Esegui_Verifica_cedimenti) &&
                               static_cast<bool>(v.Cedimenti_SLD) && !r.PassoPGA;
        // The web's bending and shear take the assessment's split through
        // the span check; the crushing under the soil is brittle, as the
        // plinth's footing's.
        const double resistenzaCls = ResistenzaClsTraveFondazione(m, c.Tipologia);
        // The ultimate states under the Italian codes split the static
        // combinations from the seismic ones (NTC 2018 §7.11.1 and
        // §7.11.5.3.1 Tab. 7.11.II, NTC 2008 §7.11.5.3.1 Tab. 7.11.II); the
        // damage-limit combinations, all seismic, are sorted by the check.
        const bool italiana = d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018;
        const auto pressioni = [&](corlin::TTipoVerifica stato) {
            int nSismiche = 0, nStatiche = 0;
            // A step of an assessment on a seismic site checks the seismic
            // combination of its state (at multiplier 0 with no seismic term
            // left, yet the seismic combination).
            if (italiana && stato != corlin::TV_SLD && r.PassoPGA && dg.Sito.ZonaSismica != 0)
                nSismiche = 1;
            else if (italiana && stato != corlin::TV_SLD)
                for (int j = 1; j <= r.Inviluppo().getDatiInviluppi(stato); ++j)
                    ++(r.Inviluppo().CombSismica(stato, j) ? nSismiche : nStatiche);
            // Approach 2 takes for the static combinations the factors of the
            // seismic ones (A1+M1+R3: 2.3 on bearing, 1.1 on sliding, the values of
            // Tab. 7.11.II): the rows stay enveloped over all the combinations,
            // which pairs the forces of different combinations on the safe side.
            if (d.SoloApproccio2 && nStatiche > 0)
                nSismiche = 0;
            if (nSismiche == 0)
                return TPressioniTerrenoStatoLimite{PressioniCampataFondazione(el, r, corlin::IE_FondazioneA1, stato),
                                                    PressioniCampataFondazione(el, r, corlin::IE_FondazioneA2, stato),
                                                    {}};
            if (nStatiche == 0)
                return TPressioniTerrenoStatoLimite{
                    {}, {}, PressioniCampataFondazione(el, r, corlin::IE_FondazioneA1, stato)};
            const auto statiche = DefinizioneCombinazioniBase(r.Inviluppo(), stato, false);
            const auto sismiche = DefinizioneCombinazioniBase(r.Inviluppo(), stato, true);
            return TPressioniTerrenoStatoLimite{
                PressioniCampataFondazione(el, r, corlin::IE_FondazioneA1, stato, &statiche),
                PressioniCampataFondazione(el, r, corlin::IE_FondazioneA2, stato, &statiche),
                PressioniCampataFondazione(el, r, corlin::IE_FondazioneA1, stato, &sismiche)};
        };
        // A step of the assessment checks its own state alone, in that
        // state's block, with the switch the design run gives the block (the
        // collapse state takes the ultimate one); the design run also the
        // collapse state (not asked for: its block cleared) and the
        // damage-limit state under its own combinations.
        if (r.PassoPGA) {
            const uint8_t stato = r.InviluppoBase;
            const bool abilitata = stato == corlin::TV_SLD
                                       ? static_cast<bool>(v.Esegui_Verifica_capacita_portante_Sld)
                                       : static_cast<bool>(v.Esegui_Verifica_capacita_portante);
            okPortanza = VerificaPortanzaCampataStatoLimite(c, stato, abilitata, true, d, pressioni(stato),
                                                            resistenzaCls);
        } else {
            okPortanza = VerificaPortanzaCampataStatoLimite(
                c, 0, static_cast<bool>(v.Esegui_Verifica_capacita_portante), true, d, pressioni(corlin::TV_SLV),
                resistenzaCls);
            okPortanza = VerificaPortanzaCampataStatoLimite(c, 8, false, true, d, {}, resistenzaCls) && okPortanza;
            // Without seismic actions there are no damage-limit
            // combinations to check the soil under.
            const bool sld = static_cast<bool>(v.Esegui_Verifica_capacita_portante_Sld) && dg.Sito.ZonaSismica != 0;
            okPortanza = VerificaPortanzaCampataStatoLimite(c, 1, sld, true, d, sld ? pressioni(corlin::TV_SLD)
                                                                               : TPressioniTerrenoStatoLimite{},
                                                            resistenzaCls) &&
                         okPortanza;
        }
        // The residual settlement under the damage-limit combinations of
        // set A1 (NTC 2018 §7.11.5.3.1), on the capacity of the case; the
        // short term, when run, follows the long term.
        if (sldAttivo) {
            std::vector<TPressioneSezioneTrave> pressioniSld;
            for (const auto& caso : CasiTerrenoTrave) {
                if (caso.Approccio != 4 ||
                    !checkdata::VerificaPortanzaRichiesta(caso.Approccio, caso.LungoTermine, d.CodiceNorma, false,
                                                          d.SoloApproccio2, d.VerificaBreveTermine, 0))
                    continue;
                auto dc = d;
                dc.qUtente = checkdata::LimitePressioneTerreno(checkdata::PreferenzeVerifiche(), 0, caso.Approccio,
                                                               caso.LungoTermine);
                if (pressioniSld.empty())
                    pressioniSld = PressioniCampataFondazione(el, r, corlin::IE_FondazioneA1, corlin::TV_SLD);
                ScriviSpostamentoSldTrave(c, VerificaSpostamentoSldCampata(dc, caso, pressioniSld, kTerreno,
                                                                           v.CedimLimSLD));
            }
        }
    }
    // The web over the whole height, as a rectangular span; its outcome
    // reads the soil blocks too.
    const bool okCA = VerificaCampataCARettangolo(c, r, static_cast<float>(geo.Anima), static_cast<float>(geo.H));
    // The service settlements at the two ends of the span (rare, frequent,
    // quasi-permanent combinations of set A1): the Winkler part of the
    // analysis and the consolidation of the strata under the span's
    // footing, L × Bfond, after the preferences' years. Written after the
    // reinforced-concrete check, whose service blocks they belong to.
    bool okCed = true;
    if (suTerreno) {
        const auto& v = checkdata::PreferenzeVerifiche().Varie;
        const bool attivi[3] = {static_cast<bool>(v.Cedimenti_Rara), static_cast<bool>(v.Cedimenti_Freq),
                                static_cast<bool>(v.Cedimenti_Perm)};
        const corlin::TTipoVerifica stati[3] = {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                                corlin::TV_SLE_QuasiPermanente};
        if (static_cast<bool>(v.Esegui_Verifica_cedimenti) && !r.PassoPGA) {
            const auto d = DatiPortanzaDaModello(c, m, geo);
            double luce = 0;
            for (std::size_t k = 1; k < d.Lunghezze.size(); ++k)
                luce += d.Lunghezze[k];
            const std::size_t ultimo = d.Colonne.size() - 1;
            for (int i = 0; i < 3; ++i) {
                if (!attivi[i])
                    continue;
                const auto punti = EstremiCampataFondazione(el, r, stati[i]);
                const auto blocco = c.Mat_CA.SleB().Comb(i);
                // A span's settlements are its own: computed afresh.
                checkdata::TCedimentoSL rec{};
                for (std::size_t j = 0; j < punti.size(); ++j) {
                    const std::size_t nodo = j == 0 ? 1 : ultimo;
                    CedimentiServizio(rec, static_cast<uint8_t>(6 + i), v.LimCedimentiMillesimi, {punti[j]},
                                      d.Colonne[nodo], kTerreno, v.AnniCedimenti, luce, geo.Bfond);
                }
                std::memcpy(blocco.data() + checkdata::TCampataSLErfq::Cedimenti, &rec, sizeof rec);
                okCed = okCed && (!rec.Eseguito || rec.Code == 0);
            }
        }
    }
    const auto ced = c.Mat_CA.CedSLD();
    const bool okSld = !ced.Bool(checkdata::TCedimentoSLD::eseguita) || ced.B(checkdata::TCedimentoSLD::Cod_sld) == 0;
    const bool ok = okCA && okPortanza && c.Mat_CA.RisSchiaccB().EsitoVerifiche() && okSld && okCed &&
                    c.EsitoVerifica == checkdata::EV_OK;
    c.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

void VisualizzaErroriTerrenoCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g)
{
    if (c.Mater != checkdata::MatCA || !c.eFondazione())
        return;
    for (int ls = 0; ls < 3; ++ls) {
        const auto b = c.Mat_CA.PortFond(ls);
        for (const auto& caso : CasiTerrenoTrave) {
            if (!b.EseguitoEntry(caso.Entry))
                continue;
            const uint8_t code = b.CodeEntry(caso.Entry);
            const uint8_t warn = b.B(checkdata::TCampataPortFondAx::Off(caso.Entry) +
                                     checkdata::TCampataPortFondAx::OffCodeWarn);
            if (code != 0)
                g.VisualizzaErrore(MessaggioTerrenoTrave(code, caso.Approccio), ColoreGiornaleErrore);
            else if (warn != 0)
                g.VisualizzaErrore(MessaggioTerrenoTrave(warn, caso.Approccio), ColoreGiornaleAvviso);
        }
    }
    const auto sc = c.Mat_CA.RisSchiaccB();
    for (std::size_t e : {std::size_t{0}, checkdata::TCampataRisSchiaccAx::DimEntry})
        if (sc.Bool(e + checkdata::TCampataRisSchiaccAx::OffEseguita) &&
            !sc.Bool(e + checkdata::TCampataRisSchiaccAx::OffEsito))
            g.VisualizzaErrore("Verifica a schiacciamento fond. non soddisfatta", ColoreGiornaleErrore);
    const auto ced = c.Mat_CA.CedSLD();
    if (ced.Bool(checkdata::TCedimentoSLD::eseguita) && ced.B(checkdata::TCedimentoSLD::Cod_sld) != 0)
        g.VisualizzaErrore(MessaggioTerrenoTrave(ced.B(checkdata::TCedimentoSLD::Cod_sld), 4), ColoreGiornaleErrore);
    for (int i = 0; i < 3; ++i) {
        const auto k = c.Mat_CA.SleB().Comb(i);
        if (k.Bool(checkdata::TCampataSLErfq::CedEseguito) && k.B(checkdata::TCampataSLErfq::CedCode) != 0)
            g.VisualizzaErrore(MessaggioTerrenoTrave(k.B(checkdata::TCampataSLErfq::CedCode), 4), ColoreGiornaleErrore);
    }
}

void RegistraVerificatoriFondazioni(TRegistroVerificatori& reg)
{
    reg.RegistraCampataFondazione(checkdata::MatCA, VerificaCampataFondazioneCAModello);
    reg.RegistraRecord(TFamigliaVerifica::Plinti, VerificaPlintoModello);
}

} // namespace checks
