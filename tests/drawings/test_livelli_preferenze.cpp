// The 98 drawing layers against rows typed from the layer table, and the
// drawing-preference files built by riferimenti/preferenze_graficizzazione.py
// from the format table: every planted value read where the format puts it,
// older versions through their gates, damaged files kept as far as they
// read, and the written file byte for byte the script's.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "support/ControlloDxf.h"

using namespace checkdata;
namespace fs = std::filesystem;

namespace livelli_preferenze {

TEST(TabellaLivelli, NomiColoriSpessori)
{
    struct Riga {
        int livello;
        const char* nome;
        int colore;
        float spessore;
    };
    const Riga righe[] = {
        {0, "0", 7, 0},
        {1, "TITOLI", 7, 0},
        {6, "Quote", 7, 0.05f},
        {10, "QUOTE_FERRI", 7, 0.05f},
        {15, "TRA_DIRITTI_SUP_ESP", 1, 0.4f},
        {53, "FILIFISSI", 3, 0.8f},
        {65, "TRAVETTI", 7, 0.35f},
        {70, "Cuciture con FRP", 106, 0},
        {85, "Dulma_Sez", 4, 0},
        {96, "Rinforzo con CAM", 0, 0},
        {97, "Numerazione Rinforzo con CAM", 1, 0},
    };
    for (const auto& r : righe) {
        EXPECT_EQ(NomeLivelloDisegno(r.livello), r.nome) << r.livello;
        EXPECT_EQ(DatiLivelloDisegno(r.livello).Colore, r.colore) << r.livello;
        EXPECT_FLOAT_EQ(DatiLivelloDisegno(r.livello).Spessore, r.spessore) << r.livello;
    }
    EXPECT_EQ(NomeLivelloDisegno(GDL_LIV_PAR_CucitureFRP), "Cuciture con FRP");
    EXPECT_EQ(static_cast<int>(GDL_liv_Trv), 65);
    EXPECT_EQ(static_cast<int>(GDL_LIV_PAR_NumerazioneRinforzoCAM), 97);
    std::set<std::string> nomi;
    for (int i = 0; i < kNumLivelliDisegno; ++i) {
        const std::string n = NomeLivelloDisegno(i);
        EXPECT_FALSE(n.empty()) << i;
        EXPECT_NE(n.front(), ' ');
        EXPECT_NE(n.back(), ' ');
        nomi.insert(n);
    }
    EXPECT_EQ(nomi.size(), 98u);
}

TEST(TabellaLivelli, FuoriTabellaErroreDiIntervallo)
{
    for (int l : {-1, 98, 255}) {
        EXPECT_THROW(NomeLivelloDisegno(l), vantor::ERangeError) << l;
        EXPECT_THROW(DatiLivelloDisegno(l), vantor::ERangeError) << l;
    }
    try {
        NomeLivelloDisegno(98);
        FAIL();
    } catch (const vantor::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("livello di disegno 98 fuori dalla tabella dei livelli (0..97)"),
                  std::string::npos)
            << e.what();
    }
}

TEST(TabellaLivelli, ScambioPerNome)
{
    TPreferenzeGraficizzazione p;
    float spe = 35;
    int16_t col = 4;
    ScambiaDatiLivelloPerNome(p, false, "SCALE", spe, col);
    EXPECT_EQ(p.Livelli[GDL_liv_sca].Col, 4);
    EXPECT_FLOAT_EQ(p.Livelli[GDL_liv_sca].Spe, 0.35f);
    spe = 0, col = 0;
    ScambiaDatiLivelloPerNome(p, true, "SCALE", spe, col);
    EXPECT_FLOAT_EQ(spe, 35);
    EXPECT_EQ(col, 4);
    // No such layer: nothing changes.
    ScambiaDatiLivelloPerNome(p, true, "scale", spe, col);
    EXPECT_EQ(col, 4);
    p.Livelli[GDL_liv_sca].Col = 40000;
    EXPECT_THROW(ScambiaDatiLivelloPerNome(p, true, "SCALE", spe, col), vantor::ERangeError);
}

// The record's fields as the reference script prints them.
std::map<std::string, std::string> Campi(const TPreferenzeGraficizzazione& p)
{
    std::map<std::string, std::string> m;
    auto f = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", v);
        return std::string(b);
    };
#define I(x) m[#x] = std::to_string(static_cast<long long>(p.x));
#define F(x) m[#x] = f(p.x);
#define S(x) m[#x] = p.x;
    I(Telai_Scala) I(Telai_NumRighe) I(Telai_PercTesto) I(VisSezioniTravi) I(VisSezioniInCampata) F(FattIngrSezTelai)
    I(QuotePilSupAllineati) I(VisCodiceSezione) I(NumTotaleStaffe) I(UsaFiloFissoAsteAggiunte)
    I(VisRighePosizioniFerri) I(AmmorsamentiMonconi) I(LungAmmorsamentoMonconi) F(TelSpezzaSeDyMax)
    I(Pilastrate_Scala) I(Pilastrate_NumRighe) I(Pilastrate_PercTesto) F(FattIngrSezPil) I(SeparaFerriRichiamoPil)
    I(AmmorsAncIntermPil) I(DisegnaNodo) I(DiamDiversiFerriRichiamo) I(Plinti_Scala) I(Plinti_NumRighe)
    I(Pali_Scala) I(Pali_NumRighe) I(ArchiTravi_Scala) I(ArchiTravi_NumRighe) I(DistinteFerri_Scala)
    I(DistinteFerri_NumRighe) I(Pareti_Scala) I(Pareti_NumRighe) I(Pareti_PercTesto) I(Solai_Scala)
    I(Solai_NumRighe) I(Carpenterie_Scala) I(Carpenterie_NumRighe) I(Balconi_Scala) I(Balconi_NumRighe)
    I(FRPTravi_Scala) I(FRPTravi_NumRighe) I(FRPPilastri_Scala) I(FRPPilastri_NumRighe)
    I(TraviAccoppiamento_Scala) I(TraviAccoppiamento_NumRighe) I(PaDissipative_Scala) I(PaDissipative_NumRighe)
    I(Consolidamenti_Scala) I(Consolidamenti_NumRighe) I(CambioFoglioPerPiano) I(PosizioneIntestazione)
    I(VersioneCad) F(LarghezzaFoglio) F(AltezzaFoglio) F(MargineSx) F(MargineDx) F(MargineSup) F(MargineInf)
    I(ScalaSeNonEntra) I(StampaIntestazione) I(ScalaReale) I(CalcoloAutomaticoRighe) I(AnteprimaFoglio)
    I(MarcatoriPiegatura) I(ImpaginaPerPiano) S(NomeStampante) S(NomeFoglio) I(Orientamento)
    I(BalconiAgganciatiATrave) I(IntestazioneInTuttiIFogli) I(AmmorsAncIntermPareti) F(LungCommercialeBarre)
    I(AncoraggioInFondazione) I(SeparaFerriRichiamoPareti) I(ArmaturaConsolidamentoTravi)
    I(ArmaturaConsolidamentoPilastri) I(Tbs1FondiMonconiInferiori) I(AncoraggioElemInferiore)
    I(EstendiIntradossoFondazione)
#undef I
#undef F
#undef S
    for (int i : {0, 6, 53}) {
        const auto& l = p.Livelli[static_cast<std::size_t>(i)];
        m["Livello" + std::to_string(i)] = l.Nome + "|" + std::to_string(l.Col) + "|" + f(l.Spe);
    }
    return m;
}

class FilePreferenze : public ::testing::Test {
protected:
    fs::path dir_;
    // file -> field -> value, from the reference script.
    std::map<std::string, std::map<std::string, std::string>> atteso_;
    vantor::TDialoghiScriptati* dialoghi_ = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi_;

    void SetUp() override
    {
        dir_ = fs::path(MOVRA_TEST_TMP) / "drawings" / "preferenze";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "file");
        const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/preferenze_graficizzazione.py";
        const fs::path uscita = dir_ / "atteso.txt";
        std::string log;
        ASSERT_TRUE(controllo_dxf::EseguiRiferimento(script, controllo_dxf::Virgolette(dir_ / "file"), uscita, log))
            << log;
        std::ifstream in(uscita);
        std::string riga;
        while (std::getline(in, riga)) {
            const auto a = riga.find(' '), b = riga.find(' ', a + 1);
            atteso_[riga.substr(0, a)][riga.substr(a + 1, b - a - 1)] = riga.substr(b + 1);
        }
        ASSERT_EQ(atteso_.size(), 7u);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi_)); }

    // Loads file `nome` as the user-wide file of a settings folder.
    TPreferenzeGraficizzazione Carica(const std::string& nome, TEsitoPreferenzeGraficizzazione& esito)
    {
        const fs::path cartella = dir_ / ("utente_" + nome);
        fs::create_directories(cartella);
        fs::copy_file(dir_ / "file" / (nome + ".dat"), cartella / kFilePreferenzeGraficizzazione,
                      fs::copy_options::overwrite_existing);
        TPreferenzeGraficizzazione p;
        p.Telai_Scala = -7; // changed in memory: a load starts from the defaults
        esito = LeggiPreferenzeGraficizzazione(p, cartella, "");
        return p;
    }

    static std::string Byte(const fs::path& f)
    {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(FilePreferenze, OgniCampoDoveIlFormatoLoMette)
{
    struct Caso {
        const char* file;
        bool messaggio;
    };
    for (const Caso& c : {Caso{"v21", false}, Caso{"v21q", false}, Caso{"v12", false}, Caso{"v15", false},
                          Caso{"cut100", true}, Caso{"empty", true}, Caso{"v99", false}}) {
        SCOPED_TRACE(c.file);
        dialoghi_->mostrati.clear();
        TEsitoPreferenzeGraficizzazione esito;
        const TPreferenzeGraficizzazione p = Carica(c.file, esito);
        const auto letti = Campi(p);
        for (const auto& [campo, valore] : atteso_[c.file]) {
            ASSERT_TRUE(letti.count(campo)) << campo;
            EXPECT_EQ(letti.at(campo), valore) << campo;
        }
        EXPECT_EQ(p.Versione, 21);
        EXPECT_EQ(p.FormatoLivelli, 2);
        EXPECT_EQ(dialoghi_->mostrati.size(), c.messaggio ? 1u : 0u);
        EXPECT_EQ(esito.messaggio.empty(), !c.messaggio);
        if (c.messaggio) { EXPECT_TRUE(dialoghi_->HaMostrato("preferenze di graficizzazione")); }
    }
}

TEST_F(FilePreferenze, RiscrittoIdenticoAlFileDelloScript)
{
    TEsitoPreferenzeGraficizzazione esito;
    const TPreferenzeGraficizzazione p = Carica("v21", esito);
    const fs::path cartella = dir_ / "scritto";
    SalvaPreferenzeGraficizzazione(p, cartella, "");
    const std::string scritto = Byte(cartella / kFilePreferenzeGraficizzazione);
    EXPECT_EQ(scritto.size(), kDimensionePreferenzeGraficizzazione);
    EXPECT_EQ(scritto.size(), 5335u);
    EXPECT_EQ(scritto.substr(0, 4), std::string("\x15\0\0\0", 4));
    EXPECT_TRUE(scritto == Byte(dir_ / "file" / "v21.dat"));
    // The version-99 file is written back as version 21, the same bytes.
    const TPreferenzeGraficizzazione q = Carica("v99", esito);
    SalvaPreferenzeGraficizzazione(q, cartella, "");
    EXPECT_TRUE(Byte(cartella / kFilePreferenzeGraficizzazione) == Byte(dir_ / "file" / "v21.dat"));
    // No temporary file is left beside it.
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(cartella)) ++n;
    EXPECT_EQ(n, 1);
}

TEST_F(FilePreferenze, OpzioniDiProgettoNelFileDiLavoro)
{
    TPreferenzeGraficizzazione p;
    p.TraviOrtogonaliFondazione = true;
    const fs::path cartella = dir_ / "progetto";
    const std::string base = (dir_ / "Lavoro").string();
    SalvaPreferenzeGraficizzazione(p, cartella, base);
    EXPECT_EQ(fs::file_size(base + ".Preferenze_Graficizzazione"), 6u);
    TPreferenzeGraficizzazione q;
    LeggiPreferenzeGraficizzazione(q, cartella, base);
    EXPECT_TRUE(q.TraviOrtogonaliFondazione);
    EXPECT_FALSE(q.TraviOrtogonaliElevazione);
    // Without the base the two flags stay false.
    LeggiPreferenzeGraficizzazione(q, cartella, "");
    EXPECT_FALSE(q.TraviOrtogonaliFondazione);
    // A fresh installation: the defaults.
    TPreferenzeGraficizzazione r;
    r.Plinti_Scala = 1;
    EXPECT_TRUE(LeggiPreferenzeGraficizzazione(r, dir_ / "nessuna", "").messaggio.empty());
    EXPECT_EQ(r.Telai_Scala, 50);
    EXPECT_EQ(r.Plinti_Scala, 25);
    EXPECT_EQ(r.DistinteFerri_NumRighe, 4);
    EXPECT_FLOAT_EQ(r.LungCommercialeBarre, 1140.0f);
    EXPECT_EQ(r.VersioneCad, 2000);
    EXPECT_EQ(r.Livelli[GDL_LIV_QUOTE].Nome, "Quote");
}

} // namespace livelli_preferenze
