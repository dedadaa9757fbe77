#include <gtest/gtest.h>

#include <map>

#include "app/program/UAbilitazioni.h"
#include "app/program/UAzioni.h"

using namespace movra;

namespace {

struct Esito {
    std::map<std::string, bool> ab;
    std::map<std::string, bool> vis;
    bool operator()(const std::string& n) const
    {
        auto it = ab.find(n);
        if (it == ab.end())
            throw std::runtime_error("non impostata: " + n);
        return it->second;
    }
};

Esito calcola(const TStatoProgetto& s)
{
    Esito e;
    for (const auto& c : GestionePulsanti(s)) {
        e.ab[c.nome] = c.abilitato; // the last setting wins, as when applied in order
        if (c.visibile)
            e.vis[c.nome] = *c.visibile;
    }
    return e;
}

TStatoProgetto archivioNuovo()
{
    TStatoProgetto s;
    s.archivioInizializzato = true;
    return s;
}

TStatoProgetto calcolato()
{
    TStatoProgetto s = archivioNuovo();
    s.datiGenerali = 1;
    s.numeroPiani = 2;
    s.elementiPresenti = true;
    s.statoCalcolo = 2;
    s.zonaSismicaPerCalcolo = 2;
    return s;
}

} // namespace

TEST(Abilitazioni, SenzaArchivioSoloIComandiDeiFile)
{
    TStatoProgetto s;
    s.flagModifiche = true;
    const Esito e = calcola(s);
    for (const auto& a : TabellaAzioni()) {
        const bool atteso = a.nome == "actNuovo" || a.nome == "ActNuovoStandard" || a.nome == "ActNuovoDurisol" ||
                            a.nome == "actApri" || a.nome == "actRiapriDaElenco" || a.nome == "actImporta" ||
                            a.nome == "ActAbout" || a.nome == "ActNovita" || a.nome == "ActCad" ||
                            a.nome == "actSalva";
        EXPECT_EQ(e(a.nome), atteso) << a.nome;
    }
}

TEST(Abilitazioni, ArchivioNuovoSenzaDatiGenerali)
{
    TStatoProgetto s = archivioNuovo();
    Esito e = calcola(s);
    for (const char* n : {"actSalvaConNome", "ActEsporta", "actEditorProf", "actEditorTipSolai", "ActEditorTipTamp",
                          "actCarpenterie", "actIntestazione", "actDatiGenerali", "actInputGr", "actModellazione3D",
                          "ActInputCarichiUtente", "actVisione3d", "ActOvrum", "actNuovo", "actApri"})
        EXPECT_TRUE(e(n)) << n;
    for (const char* n : {"actSalva", "actCombinazioni", "actAltImp", "actCalcolo", "actVerifiche", "actPlot3d",
                          "ActTipologieDAN", "actRelazione", "ActComputoAcciaio", "ActTipologieConsolidamento",
                          kBottoneUnioni, kBottoneAcciaio, kBottoneRegionali})
        EXPECT_FALSE(e(n)) << n;
    EXPECT_TRUE(e.vis.at("ActInputElemSierc"));
    EXPECT_TRUE(e.vis.at("ActInputElemDorarCA"));
    EXPECT_TRUE(e.vis.at(kBottoneRegionali));

    s.normativa = vantor::TNormativa::Eurocodici;
    s.flagModifiche = true;
    e = calcola(s);
    EXPECT_TRUE(e("ActTipologieDAN"));
    EXPECT_TRUE(e("actSalva"));
}

TEST(Abilitazioni, DatiGeneraliPianiEdElementi)
{
    TStatoProgetto s = archivioNuovo();
    s.datiGenerali = 1;
    Esito e = calcola(s);
    EXPECT_TRUE(e("actCombinazioni"));
    EXPECT_TRUE(e("ActTipologiePiastre"));
    EXPECT_FALSE(e("actAltImp")); // no storeys yet
    EXPECT_FALSE(e("actCalcolo")); // nothing to calculate
    EXPECT_FALSE(e("ActTipologieConsolidamento")); // a new structure is designed, not assessed
    s.numeroPiani = 1;
    s.elementiPresenti = true; // e.g. only nodes, one of them with a plinth
    e = calcola(s);
    EXPECT_TRUE(e("actAltImp"));
    EXPECT_TRUE(e("actCalcolo"));
    EXPECT_TRUE(e("ActStampaTelai"));
    s.tipoCalcoloIndicatore = 1;
    EXPECT_TRUE(calcola(s)("ActTipologieConsolidamento"));
    s.archivioBloccoCassero = 1;
    EXPECT_FALSE(calcola(s)("ActTipologieConsolidamento"));
}

TEST(Abilitazioni, TabellaDegliStatiDiCalcolo)
{
    // columns: new structure calculated, checked; PGA assessment; non-linear
    struct Caso {
        const char* nome;
        uint8_t verifiche, pga, analisi;
    };
    const Caso stati[] = {{"calcolato", 0, 0, 0}, {"verificato", 2, 0, 0}, {"pga", 0, 1, 0}, {"nonlineare", 0, 0, 2}};
    struct Attesa {
        const char* azione;
        bool perStato[4];
    };
    const Attesa attese[] = {
        {"actVerifiche", {true, true, false, false}},
        {"actPlot3d", {true, true, true, true}},
        {"ActVisBaricentri", {true, true, true, true}},
        {"ActRisVerifiche", {true, true, true, false}},
        {"actRelazione", {true, true, true, true}},
        {"ActTabella_Isolatori", {true, true, false, false}},
        {"ActComputoAcciaio", {false, true, true, false}},
        {"ActComputoAcciaioTelaio", {false, true, true, false}},
        {kBottoneAcciaio, {false, true, true, false}},
        {"actGraficizzazione", {false, true, true, false}},
        {"ActDistintaArmature", {false, true, true, false}},
        {"ActComputoLegno", {false, true, false, false}},
        {"ActTabella_Excell", {false, true, false, false}},
        {"ActStampaDiagrammi", {false, true, false, false}},
        {"ActUnioniDiForza_Acciaio", {false, true, false, false}},
        {kBottoneUnioni, {false, true, false, false}},
        {"ActEsportaPerAztec", {false, true, false, false}},
        {"ActImportaFerriProgettati", {false, true, false, false}},
        {"ActStatistichePGA", {false, false, true, false}},
        {"ActInputElemSierc", {false, true, true, true}},
        {"ActInputElemDorarCA", {false, true, true, true}},
        {"ActInputSitas", {false, true, true, true}},
        {kBottoneRegionali, {false, true, true, true}},
        {"ActComputoCos", {false, false, false, false}},
        {"actEsportaPrem", {false, false, false, false}},
        {"ActTabella_CAM", {false, false, false, false}},
    };
    for (int i = 0; i < 4; ++i) {
        TStatoProgetto s = calcolato();
        s.statoVerifiche = stati[i].verifiche;
        s.tipoCalcoloIndicatore = stati[i].pga;
        s.tipoAnalisi = stati[i].analisi;
        const Esito e = calcola(s);
        for (const auto& a : attese)
            EXPECT_EQ(e(a.azione), a.perStato[i]) << a.azione << " in stato " << stati[i].nome;
    }
}

TEST(Abilitazioni, CasiParticolari)
{
    TStatoProgetto s = calcolato();
    // Results of a calculation without seismic action are results all the
    // same: the result plot opens on them.
    s.escludiCalcoloSismico = true;
    EXPECT_TRUE(calcola(s)("actPlot3d"));
    s.statoCalcolo = 0;
    EXPECT_FALSE(calcola(s)("actPlot3d"));

    s = calcolato();
    s.statoVerifiche = 2;
    s.zonaSismicaPerCalcolo = 0;
    Esito e = calcola(s);
    EXPECT_FALSE(e("ActInputElemSierc"));
    EXPECT_TRUE(e(kBottoneRegionali)); // the other two regional modules still run
    s.archivioBloccoCassero = 1;
    e = calcola(s);
    EXPECT_FALSE(e("ActUnioniDiForza_Legno"));
    EXPECT_FALSE(e(kBottoneUnioni));
    EXPECT_TRUE(e("ActComputoLegno"));

    s = calcolato();
    s.statoVerifiche = 2;
    s.statoCalcoloMeccanismi = 2;
    s.presenzaAstePREM = true;
    e = calcola(s);
    EXPECT_TRUE(e("ActComputoCos"));
    EXPECT_TRUE(e("actEsportaPrem"));

    // only the local-mechanism calculation: the report is there
    s = archivioNuovo();
    s.statoCalcoloMeccanismi = 2;
    EXPECT_TRUE(calcola(s)("actRelazione"));

    s = calcolato();
    s.tipoCalcoloIndicatore = 2;
    s.consolidamentoValido3 = true;
    EXPECT_TRUE(calcola(s)("ActTabella_CAM"));
    s.tipoAnalisi = 2;
    EXPECT_FALSE(calcola(s)("ActTabella_CAM"));

    s.classeRischioSismicoValido = true;
    EXPECT_TRUE(calcola(s)("ActClasseRischioSismico"));
}

TEST(Abilitazioni, ClasseRischioSismico)
{
    struct Caso {
        uint8_t calcolo, pga, analisi;
        bool slv, sld, atteso;
    };
    const Caso casi[] = {
        {2, 0, 0, false, false, true}, {2, 1, 0, false, false, true}, {2, 2, 0, true, true, false},
        {2, 3, 0, true, true, false},  {0, 0, 0, true, true, false},  {2, 0, 2, true, true, true},
        {2, 0, 2, true, false, false}, {2, 1, 2, false, true, false}, {1, 0, 2, true, true, false},
    };
    for (const auto& c : casi) {
        TStatoProgetto s = calcolato();
        s.statoCalcolo = c.calcolo;
        s.tipoCalcoloIndicatore = c.pga;
        s.tipoAnalisi = c.analisi;
        EXPECT_EQ(ClasseRischioSismicoValido(s, {c.slv, c.sld}), c.atteso)
            << int(c.calcolo) << " " << int(c.pga) << " " << int(c.analisi) << " " << c.slv << c.sld;
    }
}
