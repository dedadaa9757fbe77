// The soil under a foundation raft in the check run: the bearing capacity
// of the strata against the soil pressures of the calculation. Compiled on
// its own: the geotechnical routines' names must not meet the other
// units of a batch.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "checkdata/UFunzioniVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UPreparaVerificheAste.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/ModComuni_GEO_01.h"
#include "checks/UVerificaPiastre.h"
#include "checks/UVerificheFamiglie.h"
#include "checks/UVerificheGiornale.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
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
double PressioneMassimaTerrenoPlatea(TRisorseVerifica& r, int gruppo, int gruppoInv)
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto forma = corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, 1, corlin::TV_SLV);
    std::size_t n = 0;
    for (const auto& el : forma)
        n += el.size();
    if (n == 0)
        return 0;
    std::vector<double> mn, mx;
    inv.InviluppoValori(corlin::TV_SLV, gruppoInv, n, [&](int cond) {
        std::vector<double> v;
        v.reserve(n);
        for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, cond, corlin::TV_SLV))
            for (const auto& t : el)
                v.push_back(t.Pressione);
        v.resize(n, 0.0);
        return v;
    }, mn, mx);
    double sigma = 0;
    for (double v : mx)
        sigma = std::max(sigma, v);
    return sigma;
}

// Returns false when a case that ran failed.
} // namespace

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
    const int norma = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    // The strata under the vertices, characteristic values; the plan points.
    const auto poligono = m.SolaiPlatee.getPoligono3D(num, piano);
    const int nv = std::min<int>(sol.NumVertici, static_cast<int>(poligono.size()));
    std::vector<TPuntoPianta> contorno(static_cast<std::size_t>(nv) + 1);
    TMatColStra colonne(static_cast<std::size_t>(nv) + 1);
    std::vector<bool> conColonna(static_cast<std::size_t>(nv) + 1, false);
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
    for (const auto& caso : CasiTerrenoPlatea) {
        if (!checkdata::VerificaPortanzaRichiesta(caso.Approccio, caso.LungoTermine, norma, false,
                                                  v.Esegui_Solo_Approccio_2, v.Esegui_Verifica_Port_Bt, 0))
            continue;
        const int gruppoInv = caso.Approccio == 4 ? corlin::IE_FondazioneA1 : corlin::IE_FondazioneA2;
        if (!sigme.count(gruppoInv))
            sigme[gruppoInv] = PressioneMassimaTerrenoPlatea(r, gruppo, gruppoInv);
        const double sigma = sigme[gruppoInv];
        // M1 (set 1) or M2 (set 2) on the strata; γR of R1 or R3 (A1), R2
        // (A2), the approach-5 record reading its γR in the first group.
        vantor::TDatiDAN d = dan;
        if (caso.Approccio == 5 && norma != 3)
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
        f.fondazioniMiste = static_cast<bool>(v.Fondazioni_miste_6_4_3_3);
        f.ntc2018 = norma == 6;
        f.rocciaOEurocodice = norma == 3;
        f.soloApproccio2 = static_cast<bool>(v.Esegui_Solo_Approccio_2) && (norma == 5 || norma == 6);
        TDatiPortanzaPlatea dp;
        dp.contorno = contorno;
        dp.conColonna = conColonna;
        dp.metodo = v.Metodo_verifica_capacita_portante + 1;
        dp.drenata = caso.LungoTermine;
        dp.sigma = sigma;
        dp.FS = norma == 0 ? 2.0 : norma == 1 ? 3.0 : 1.0;
        // The seismic reductions of the capacity are not applied, as for
        // the foundation beams.
        TEff_Inerziale_Cinem_In sismici;
        TRisPortanzaPlatea ris;
        CalcolaPortanzaPlatea(f, sismici, progetto, dp, fattoriR, 0, true, ris);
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
}

} // namespace checks
