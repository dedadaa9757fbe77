// The soil under a foundation raft in the check run: the bearing capacity
// of the strata against the soil pressures of the calculation. Compiled on
// its own: the geotechnical routines' names must not meet the other
// units of a batch.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Strati.h"

namespace checks {

namespace {

// The soil under a raft on springs, at the ultimate limit state: for each
// case (A1+M1 and A2+M2, long and short term; entries A1_lt, A1_bt, A2_lt,
// A2_bt) the largest soil pressure under the raft's elements over the
// combinations of the foundation set, against the design bearing capacity
// of a B × L footing of the raft's plan extents on the strata of its
// vertices (the columns of the plinth data on their fixed lines, else the
// preferences' default), the base at the raft's thickness.
struct TCasoTerrenoPlatea {
    int Approccio;
    bool LungoTermine;
    int Entry;
};
constexpr TCasoTerrenoPlatea CasiTerrenoPlatea[4] = {{4, true, 0}, {4, false, 1}, {5, true, 2}, {5, false, 3}};

// The pressures under the raft's elements (compression positive), each
// point the largest over the combinations of `gruppoInv`.
// `def`: only the combinations of that definition (DefinizioneCombinazioniBase).
double PressioneMassimaTerrenoPlatea(TRisorseVerifica& r, int gruppo, int gruppoInv,
                                     corlin::TTipoVerifica stato = corlin::TV_SLV,
                                     const corlin::TDatiInviluppo* def = nullptr)
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto forma = corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, 1, stato);
    std::size_t n = 0;
    for (const auto& el : forma)
        n += el.size();
    if (n == 0)
        return 0;
    std::vector<double> mn, mx;
    const auto valori = [&](int cond) {
        std::vector<double> v;
        v.reserve(n);
        for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, cond, stato))
            for (const auto& t : el)
                v.push_back(t.Pressione);
        v.resize(n, 0.0);
        return v;
    };
    if (def)
        inv.InviluppoValoriUtente(*def, gruppoInv, n, valori, mn, mx);
    else
        inv.InviluppoValori(stato, gruppoInv, n, valori, mn, mx);
    double sigma = 0;
    for (double v : mx)
        sigma = std::max(sigma, v);
    return sigma;
}

} // namespace

TEsitoSpostamentoSldPlatea SpostamentoSldPlatea(double sigmaSld, double qd, bool soloApproccio2, double k,
                                                double ammesso)
{
    TEsitoSpostamentoSldPlatea e;
    e.Eseguito = true;
    e.Ammesso = ammesso;
    e.Sigma = std::isfinite(sigmaSld) ? std::max(sigmaSld, 0.0) : 0.0;
    // γR = 2.3 of approach 2 taken back out: the limit of the hyperbolic
    // law is the capacity itself.
    e.SigmaLim = soloApproccio2 ? 2.3 * qd : qd;
    VerificaSpostamentoResiduoSLD(e.uTot, e.uRes, e.CoeffSic, e.Codice, ammesso, k, e.SigmaLim, e.Sigma);
    return e;
}

void ScriviSpostamentoSldPlatea(checkdata::TPLatea& p, const TEsitoSpostamentoSldPlatea& e)
{
    ScriviBloccoCedimentoSld(checkdata::TCedimentoSLD(p.data() + checkdata::TPLatea::CedSLD), e, 32000.0);
}

void CedimentiServizioPlatea(checkdata::TPLatea& p, int combinazione, uint8_t codice, uint8_t millesimi,
                             const std::vector<TPuntoCedimento>& punti, const TarrayColStra& colonna, double k,
                             double anni, double L, double B)
{
    const std::size_t o = checkdata::TPLatea::Sle + static_cast<std::size_t>(combinazione) * checkdata::TPLatea::DimCedimentoSL;
    checkdata::TCedimentoSL rec;
    std::memcpy(&rec, p.data() + o, sizeof rec);
    CedimentiServizio(rec, codice, millesimi, punti, colonna, k, anni, L, B);
    std::memcpy(p.data() + o, &rec, sizeof rec);
}

void RettangoloEquivalentePlatea(const std::vector<TPuntoPianta>& contorno, double& L, double& B)
{
    L = B = 0;
    // Points 1..n: element 0 is not used.
    const std::size_t n = contorno.size() > 0 ? contorno.size() - 1 : 0;
    if (n < 3)
        return;
    double area = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const auto& a = contorno[i];
        const auto& b = contorno[i == n ? 1 : i + 1];
        area += a.x * b.y - b.x * a.y;
    }
    area = std::fabs(area) / 2;
    // The extents the raft's bearing capacity takes as its footing.
    double lx = 0, ly = 0;
    EstensioneInPianta(contorno, lx, ly);
    if (!(area > 0) || !(lx > 0) || !(ly > 0))
        return;
    const double r = std::max(lx, ly) / std::min(lx, ly);
    L = std::sqrt(area * r);
    B = area / L;
}

bool VerificaTerrenoPlatea(checkdata::TPLatea& p, const nubrel::TSol& sol, int piano, int num, int gruppo,
                                double profondita, TRisorseVerifica& r)
{
    const auto& m = r.Modello;
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto& v = pref.Varie;
    const checkdata::TPLateaPortFondAx blocco(p.data() + checkdata::TPLatea::PortFondSlu);
    for (int i = 0; i < 4; ++i)
        blocco.AzzeraEntry(i);
    const corlin::TSefInput* in = r.Calcolo().GetPSefInput();
    const auto& pg = in->Piastre.at(static_cast<std::size_t>(gruppo));
    // A model without any stratigraphic column has no soil to check the
    // raft against: the blocks stay clear (not run), never passed.
    if (m.ColonneStratigrafiche->numColonne() < 1)
        return true;
    const bool molle = pg.Terreno > 0 && pg.Terreno < static_cast<int>(in->Terreni.size()) &&
                       in->Terreni[static_cast<std::size_t>(pg.Terreno)].K[2] > 0;
    if (!(sol.SuTerreno != 0 || sol.PlateaFondazione != 0) || !molle || !v.Esegui_Verifica_capacita_portante)
        return true;
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    // The strata under the vertices, characteristic values; the plan points.
    const auto poligono = m.SolaiPlatee.getPoligono3D(num, piano);
    const int nv = std::min<int>(sol.NumVertici, static_cast<int>(poligono.size()));
    std::vector<TPuntoPianta> contorno(static_cast<std::size_t>(nv) + 1);
    TMatColStra colonne(static_cast<std::size_t>(nv) + 1);
    std::vector<bool> conColonna(static_cast<std::size_t>(nv) + 1, false);
    std::vector<int> colonnaVertice(static_cast<std::size_t>(nv) + 1, 0);
    const auto& strati = *m.ColonneStratigrafiche;
    const int predefinita = pref.Plinti.StratiNs();
    for (int k = 1; k <= nv; ++k) {
        const auto& q = poligono[static_cast<std::size_t>(k - 1)];
        contorno[static_cast<std::size_t>(k)] = {q.X, q.Y};
        const int filo = sol.Vertici[k];
        int col = filo >= 1 ? m.Plinti.getStrato(filo, piano) : 0;
        if (col < 1 || col > strati.numColonne())
            col = predefinita;
        if (col < 1 || col > strati.numColonne())
            continue;
        auto& a = colonne[static_cast<std::size_t>(k)];
        CostruisciColonnaStratiPlinto(strati.getColonna(col), a);
        a.ProfPFond = static_cast<float>(profondita);
        conColonna[static_cast<std::size_t>(k)] = true;
        colonnaVertice[static_cast<std::size_t>(k)] = col;
    }
    double profPosa = 0;
    for (int k = 1; k <= nv; ++k)
        if (conColonna[static_cast<std::size_t>(k)])
            profPosa = std::max(profPosa, static_cast<double>(colonne[static_cast<std::size_t>(k)].ProfPFond) -
                                              colonne[static_cast<std::size_t>(k)].PosPianoPosa);
    vantor::TDatiDAN dan;
    checkdata::ImpostaDatiPortanzaDefault(m, 4, dan);
    bool ok = true;
    std::map<int, double> sigme;
    // The modulus of the raft's springs (daN/cm³, normal to the plate).
    const double kTerreno = in->Terreni[static_cast<std::size_t>(pg.Terreno)].K[2];
    const bool sldAttivo = m.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica != 0 &&
                           static_cast<bool>(v.Esegui_Verifica_cedimenti) && static_cast<bool>(v.Cedimenti_SLD) &&
                           !r.PassoPGA;
    double sigmaSld = -1;
    TEsitoSpostamentoSldPlatea sld;
    // The ultimate pressures split by the kind of combination under the
    // Italian codes (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II, NTC 2008
    // §7.11.5.3.1 Tab. 7.11.II): the static ones keep the approach of the
    // preferences, the seismic ones (set A1) take M1 and the seismic γR and
    // share set A1's entries. A step of an assessment on a seismic site has
    // its seismic combination alone.
    const bool italiana = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    int nSismiche = 0, nStatiche = 0;
    if (italiana && r.PassoPGA && m.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica != 0)
        nSismiche = 1;
    else if (italiana)
        for (int j = 1; j <= r.Inviluppo().getDatiInviluppi(corlin::TV_SLV); ++j)
            ++(r.Inviluppo().CombSismica(corlin::TV_SLV, j) ? nSismiche : nStatiche);
    // Approach 2 takes for the static combinations the factors of the
    // seismic ones (A1+M1+R3: 2.3 on bearing, 1.1 on sliding, the values of
    // Tab. 7.11.II): the rows stay enveloped over all the combinations,
    // which pairs the forces of different combinations on the safe side.
    if (checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), norma) && nStatiche > 0)
        nSismiche = 0;
    const bool divise = nSismiche > 0 && nStatiche > 0;
    const corlin::TDatiInviluppo defStatiche =
        divise ? DefinizioneCombinazioniBase(r.Inviluppo(), corlin::TV_SLV, false) : corlin::TDatiInviluppo{};
    const corlin::TDatiInviluppo defSismiche =
        divise ? DefinizioneCombinazioniBase(r.Inviluppo(), corlin::TV_SLV, true) : corlin::TDatiInviluppo{};
    // -1: the set has no combination of the kind.
    std::map<int, double> sigmeSismiche;
    auto pressione = [&](int gruppoInv, bool sismiche) {
        auto& mappa = sismiche ? sigmeSismiche : sigme;
        if (!mappa.count(gruppoInv)) {
            if (sismiche ? nSismiche == 0 || gruppoInv != corlin::IE_FondazioneA1 : nSismiche > 0 && nStatiche == 0)
                mappa[gruppoInv] = -1;
            else
                mappa[gruppoInv] = PressioneMassimaTerrenoPlatea(r, gruppo, gruppoInv, corlin::TV_SLV,
                                                                 divise ? (sismiche ? &defSismiche : &defStatiche)
                                                                        : nullptr);
        }
        return mappa[gruppoInv];
    };
    for (const auto& caso : CasiTerrenoPlatea) {
        if (!checkdata::VerificaPortanzaRichiesta(caso.Approccio, caso.LungoTermine, norma, false,
                                                  checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), norma), v.Esegui_Verifica_Port_Bt, 0))
            continue;
        const int gruppoInv = caso.Approccio == 4 ? corlin::IE_FondazioneA1 : corlin::IE_FondazioneA2;
        const double sigmaStatica = pressione(gruppoInv, false);
        const double sigmaSismica = pressione(gruppoInv, true);
        if (sigmaStatica < 0 && sigmaSismica < 0)
            continue;
        // M1 (set 1) or M2 (set 2) on the strata; γR of R1 or R3 (A1), R2
        // (A2), the approach-5 record reading its γR in the first group.
        vantor::TDatiDAN d = dan;
        if (caso.Approccio == 5 && norma != vantor::TNormativa::Eurocodici)
            d.Gruppi[2][0] = dan.Gruppi[3][0];
        TTabellaFattoriUtente fattoriM(58, 1.0f);
        for (std::size_t i = 0; i < 4; ++i) {
            fattoriM[i] = d.Gruppi[0][i];
            fattoriM[29 + i] = d.Gruppi[1][i];
        }
        TMatColStra progetto(colonne.size());
        for (std::size_t k = 1; k < colonne.size(); ++k)
            if (conColonna[k])
                ApplicaCoefficientiParzialiStrati(true, 0, caso.Approccio == 4 ? 1 : 2, progetto[k], colonne[k], fattoriM);
        TTabellaFattoriR fattoriR(81, 1.0f);
        fattoriR[0] = d.Gruppi[2][0];
        fattoriR[27] = d.Gruppi[3][0];
        fattoriR[54] = d.Gruppi[4][0];
        TFlagPortanza f;
        f.FondazioneMista2018 = static_cast<bool>(v.Fondazioni_miste_6_4_3_3);
        f.ntc2018 = norma == vantor::TNormativa::DM2018;
        f.rocciaOEurocodice = norma == vantor::TNormativa::Eurocodici;
        f.soloApproccio2 = checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), norma) && italiana;
        auto valuta = [&](double sig, bool sismica) {
            TFlagPortanza fs = f;
            fs.sismica = sismica;
            TDatiPortanzaPlatea dp;
            dp.contorno = contorno;
            dp.conColonna = conColonna;
            dp.metodo = v.Metodo_verifica_capacita_portante + 1;
            dp.drenata = caso.LungoTermine;
            dp.sigma = sig;
            dp.FS = norma == vantor::TNormativa::Norm0 ? 2.0 : norma == vantor::TNormativa::Norm1 ? 3.0 : 1.0;
            // The seismic reductions of the capacity are not applied, as for
            // the foundation beams.
            TEff_Inerziale_Cinem_In sismici;
            TRisPortanzaPlatea ris;
            CalcolaPortanzaPlatea(fs, sismici, progetto, dp, fattoriR, 0, true, ris);
            // What the entry was checked with, for the report and the result
            // window.
            auto& out = ris.dettaglio.DatiOut_EffettiCin;
            out.InsiemeFattori = static_cast<uint8_t>(!italiana            ? TInsiemeFattoriGeo::NonRegistrato
                                                      : sismica             ? TInsiemeFattoriGeo::SismicoA1M1
                                                      : caso.Approccio == 5 ? TInsiemeFattoriGeo::A2M2R2
                                                      : fs.soloApproccio2   ? TInsiemeFattoriGeo::A1M1R3
                                                                            : TInsiemeFattoriGeo::A1M1R1);
            // A raft's capacity always comes from the strata (it has no
            // given design pressure), so the factor it was divided by is
            // recorded whatever the switch of the plinths says.
            const int metodo = dp.metodo;
            out.GammaR = metodo >= 5 && metodo <= 7
                             ? static_cast<float>(GammaRMetodiInSito(fs, fattoriR, true, 0))
                             : static_cast<float>(GammaRPortanza(fs, sismici, fattoriR, 0, true));
            return ris;
        };
        double sigma = sigmaStatica;
        TRisPortanzaPlatea ris;
        if (sigmaStatica >= 0)
            ris = valuta(sigmaStatica, false);
        if (sigmaSismica >= 0) {
            const auto rs = valuta(sigmaSismica, true);
            if (sigmaStatica < 0 || rs.cs < ris.cs || std::isnan(rs.cs)) {
                ris = rs;
                sigma = sigmaSismica;
            }
        }
        // A raft without strata, or whose strata cannot be used, fails: a
        // check that cannot be made is not passed.
        const uint8_t avviso = ris.esito == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria) ? ris.esito : 0;
        const uint8_t codice = ris.risultato != 0 ? ris.risultato : avviso == 0 ? ris.esito : 0;
        const std::size_t o = checkdata::TPLateaPortFondAx::Off(caso.Entry);
        auto F = [](double x) { return static_cast<float>(x); };
        blocco.SetBool(o + 0, true);
        blocco.Set<float>(o + 1, F(profPosa));
        blocco.Set<float>(o + 5, F(sigma));
        blocco.Set<float>(o + 9, F(ris.qlim));
        blocco.Set<float>(o + 13, F(ris.qd));
        const auto img = vantor2::ImmagineDi(ris.dettaglio);
        std::memcpy(blocco.data() + o + 17, img.data(), TRisPortanzaCompatta::Dimensione);
        blocco.Set<float>(o + checkdata::TPLateaPortFondAx::OffCoeffSic, F(ris.cs));
        blocco.SetB(o + checkdata::TPLateaPortFondAx::OffCode, codice);
        blocco.SetB(o + checkdata::TPLateaPortFondAx::OffCodeWarn, avviso);
        ok = ok && codice == 0;
        // The residual settlement under the damage-limit combinations of
        // set A1 (NTC 2018 §7.11.5.3.1) on the capacity of the case; of
        // the long and the short term the smaller ratio is kept.
        if (sldAttivo && caso.Approccio == 4) {
            if (sigmaSld < 0)
                sigmaSld = PressioneMassimaTerrenoPlatea(r, gruppo, corlin::IE_FondazioneA1, corlin::TV_SLD);
            // The capacity of set A1 on M1: γR 2.3 taken back out of an
            // approach-2 or a seismic entry, as the entry names it.
            const auto insieme = static_cast<TInsiemeFattoriGeo>(ris.dettaglio.DatiOut_EffettiCin.InsiemeFattori);
            const bool gammaR23 = italiana && (insieme == TInsiemeFattoriGeo::A1M1R3 ||
                                               insieme == TInsiemeFattoriGeo::SismicoA1M1);
            const auto u = SpostamentoSldPlatea(sigmaSld, ris.qd, gammaR23, kTerreno, v.CedimLimSLD);
            if (!sld.Eseguito || vantor::Matematica::confrS(u.CoeffSic, sld.CoeffSic, 2) < 0)
                sld = u;
        }
    }
    ScriviSpostamentoSldPlatea(p, sld);
    ok = ok && (!sld.Eseguito || sld.Codice == 0);

    // The service settlements (rare, frequent, quasi-permanent combinations
    // of set A1) at every point of the raft's elements: the Winkler part of
    // the analysis and the consolidation of the strata. Only on one column
    // for the whole raft: on different columns the layered part under each
    // point is not defined.
    bool stessaColonna = nv >= 1 && conColonna[1];
    for (int k = 2; k <= nv && stessaColonna; ++k)
        stessaColonna = colonnaVertice[static_cast<std::size_t>(k)] == colonnaVertice[1];
    // Each point's pressure loads the strata over the raft's whole plan: a
    // metre square under it would leave out most of the stress the raft
    // carries down to the deep layers (far too small a consolidation).
    double Lraft = 0, Braft = 0;
    RettangoloEquivalentePlatea(contorno, Lraft, Braft);
    if (stessaColonna && Lraft > 0 && static_cast<bool>(v.Esegui_Verifica_cedimenti) && !r.PassoPGA) {
        const bool attivi[3] = {static_cast<bool>(v.Cedimenti_Rara), static_cast<bool>(v.Cedimenti_Freq),
                                static_cast<bool>(v.Cedimenti_Perm)};
        const corlin::TTipoVerifica stati[3] = {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                                corlin::TV_SLE_QuasiPermanente};
        for (int i = 0; i < 3; ++i) {
            if (!attivi[i])
                continue;
            std::vector<TPuntoCedimento> punti;
            for (const auto& el : r.Inviluppo().getTensioniTerrenoPiastra(gruppo, stati[i], corlin::IE_FondazioneA1))
                for (std::size_t j = 0; j < el.Punti.size() && j < el.Max.size(); ++j)
                    punti.push_back({el.Punti[j].X, el.Punti[j].Y, el.Punti[j].Z, el.Max[j]});
            CedimentiServizioPlatea(p, i, static_cast<uint8_t>(6 + i), v.LimCedimentiMillesimi, punti, colonne[1],
                                    kTerreno, v.AnniCedimenti, Lraft, Braft);
            const std::size_t o = checkdata::TPLatea::Sle + static_cast<std::size_t>(i) * checkdata::TPLatea::DimCedimentoSL;
            ok = ok && (!p.GetBoolean(o) || p.Get<uint8_t>(o + 61) == 0);
        }
    }
    return ok;
}


void VisualizzaErroriTerrenoPlatea(const checkdata::TPLatea& p, TGiornaleVerifiche& g)
{
    const checkdata::TPLateaPortFondAx b(const_cast<uint8_t*>(p.data()) + checkdata::TPLatea::PortFondSlu);
    for (const auto& caso : CasiTerrenoPlatea) {
        if (!b.EseguitoEntry(caso.Entry))
            continue;
        const uint8_t code = b.CodeEntry(caso.Entry);
        const uint8_t warn =
            b.B(checkdata::TPLateaPortFondAx::Off(caso.Entry) + checkdata::TPLateaPortFondAx::OffCodeWarn);
        std::string t;
        IdentificaErroreGeotecnico(code != 0 ? code : warn, caso.Approccio == 4 ? 1 : 2, t);
        if (code != 0)
            g.VisualizzaErrore(t.empty() ? "Verifica del terreno della platea non superata" : t, ColoreGiornaleErrore);
        else if (warn != 0 && !t.empty())
            g.VisualizzaErrore(t, ColoreGiornaleAvviso);
    }
    using C = checkdata::TCedimentoSLD;
    std::vector<uint8_t> codici;
    if (p.GetBoolean(checkdata::TPLatea::CedSLD + C::eseguita))
        codici.push_back(p.Get<uint8_t>(checkdata::TPLatea::CedSLD + C::Cod_sld));
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = checkdata::TPLatea::Sle + k * checkdata::TPLatea::DimCedimentoSL;
        if (p.GetBoolean(o))
            codici.push_back(p.Get<uint8_t>(o + 61));
    }
    for (const uint8_t c : codici)
        if (c != 0)
            g.VisualizzaErrore(MessaggioTerrenoTrave(c, 4), ColoreGiornaleErrore);
}

} // namespace checks
