// The formwork plan of a storey: the entity rules (readable angles, the
// print scale's text factor, the polygonal circle), the options file, the
// plan of the examples' storeys checked against the model by a reference
// script (grid marks, columns, trimmed beam faces, labels, dimension chains),
// the foundation plan's plinths, and the stored plan read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/carpenterie/UCarpentOpz.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"
#include "support/piante_ripristinate.h"
#include "EsempioDisegni.h"

namespace carpenterie_prove {

namespace fs = std::filesystem;
using drawings::carpenterie::TCarpenteria;
using drawings::carpenterie::TCarpentOpz;

fs::path Area(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string Byte(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Riferimento(const std::string& nome) { return fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti" / nome; }

// Reference values: tests/drawings/riferimenti/carpenterie_regole.py.
TEST(CarpenterieRegole, AngoliLeggibiliETroncamento)
{
    using namespace drawings::carpenterie;
    const struct {
        double a, testo, etichetta;
    } casi[] = {{90, 270, 90}, {269, 89, 89}, {270, 270, 90}, {-30, 330, 330}, {126, 306, 306},
                {125, 305, 125}, {300, 300, 120}, {200, 20, 20}};
    for (const auto& c : casi) {
        EXPECT_NEAR(RaddrizzaAngoloTesto(c.a), c.testo, 1e-9) << c.a;
        EXPECT_NEAR(RaddrizzaAngoloEtichetta(c.a), c.etichetta, 1e-9) << c.a;
    }
    EXPECT_NEAR(TroncaCentesimi(2.349), 2.34, 1e-12);
    EXPECT_NEAR(TroncaCentesimi(-2.349), -2.34, 1e-12);
    EXPECT_EQ(NomeFileCarpenteria("/a/b", 0).string(), "/a/b.Carpenteria_Fondazione");
    EXPECT_EQ(NomeFileCarpenteria("/a/b", 3).string(), "/a/b.Carpenteria_Piano_3");
}

TEST(CarpenterieRegole, TestiCerchiEScalaDiStampa)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TCarpenteria c(m);
    auto& d = c.DXFReader1.Disegno();
    // The back-end takes clockwise angles: the text helper sends 360 - 30
    // and the text reads at 30; the other helper sends 30 unchanged, which
    // reads at 330.
    c.ScriviTesto({}, "A", 0, 0, "LC", 15, 30, "TESTI");
    c.ScriviTestoAngolo({}, "B", 0, 0, "LC", 15, 30, "TESTI");
    EXPECT_EQ(c.ScriviTesto({}, "", 0, 0, "LC", 15, 30, "TESTI"), -1);
    ASSERT_EQ(d.entita.size(), 2u);
    EXPECT_NEAR(d.entita[0].rotazione, 30, 1e-4);
    EXPECT_NEAR(d.entita[1].rotazione, 330, 1e-4);
    EXPECT_NEAR(d.entita[0].altezza, 15, 1e-5); // "1:50"
    const struct {
        const char* scala;
        double altezza;
    } scale[] = {{"1:100", 30}, {"1:20", 6}};
    for (const auto& s : scale) {
        c.Scala.Imposta(s.scala);
        c.ScriviTesto({}, "C", 0, 0, "LC", 15, 0, "TESTI");
        EXPECT_NEAR(d.entita.back().altezza, s.altezza, 1e-5) << s.scala;
    }
    // The plan's layers take colour and width from the layer table, and give
    // back what the user changed.
    checkdata::TPreferenzeGraficizzazione pref;
    checkdata::ImpostaLivelliPredefiniti(pref);
    pref.Livelli[checkdata::GDL_liv_tra].Col = 30;
    TCarpenteria l(m, &pref);
    l.DichiaraLivelli();
    const auto* travi = l.DXFReader1.Disegno().TrovaLayer("Travi");
    ASSERT_NE(travi, nullptr);
    EXPECT_EQ(travi->colore, 30);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("FILIFISSI")->spessore, 80);
    l.DXFReader1.Disegno().TrovaLayer("Pilastri")->colore = 2;
    l.SalvaLivelliInTabella();
    EXPECT_EQ(pref.Livelli[checkdata::GDL_liv_pil].Col, 2);
    int colore = 0, spessore = 0;
    EXPECT_TRUE(l.LeggiLivelliDaTabella(" PILASTRI ", colore, spessore));
    EXPECT_EQ(colore, 2);
    EXPECT_EQ(spessore, 40);
    EXPECT_FALSE(l.LeggiLivelliDaTabella("NESSUNO", colore, spessore));
    // The layer reset: the table back to its defaults, the drawing's layers
    // with it; a layer the table does not name keeps its colour.
    checkdata::TPreferenzeGraficizzazione predefinite;
    checkdata::ImpostaLivelliPredefiniti(predefinite);
    l.DXFReader1.AddLayer("MIO", 5, 2, 25);
    l.DXFReader1.Disegno().TrovaLayer("FILIFISSI")->spessore = 13;
    l.RipristinaLivelliPredefiniti();
    EXPECT_EQ(pref.Livelli[checkdata::GDL_liv_pil].Col, predefinite.Livelli[checkdata::GDL_liv_pil].Col);
    EXPECT_EQ(pref.Livelli[checkdata::GDL_liv_tra].Col, predefinite.Livelli[checkdata::GDL_liv_tra].Col);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("Pilastri")->colore, predefinite.Livelli[checkdata::GDL_liv_pil].Col);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("Travi")->colore, predefinite.Livelli[checkdata::GDL_liv_tra].Col);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("FILIFISSI")->spessore, 80);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("Pilastri")->spessore, 40);
    EXPECT_EQ(l.DXFReader1.Disegno().TrovaLayer("MIO")->colore, 5);

    c.ScriviCerchioPoligonale({}, 4, 0, 0, 10, "0", 0);
    const auto& p = d.entita.back();
    ASSERT_EQ(p.punti.size(), 4u);
    EXPECT_TRUE(p.chiusa);
    const double attesi[4][2] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(p.punti[k].X, attesi[k][0], 1e-4);
        EXPECT_NEAR(p.punti[k].Y, attesi[k][1], 1e-4);
    }
}

// File sizes: tests/drawings/riferimenti/carpenterie_regole.py.
TEST(CarpenterieOpzioni, FileVersioneSeiEVersioniPrecedenti)
{
    const fs::path d = Area("carpenterie_opzioni");
    TCarpentOpz o;
    o.OpzioniPredefinite();
    o.Opz.Tra_Forma = false;
    o.Opz.Tra_Luce = true;
    o.Opz.Pil_Sez = 1;
    o.Opz.Pali_Schema_TabCoor = true;
    o.SalvaSuFile(d / "Carpenterie.dat");
    ASSERT_EQ(fs::file_size(d / "Carpenterie.dat"), 28u);
    std::ifstream in(d / "Carpenterie.dat", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(b[0], 6);
    EXPECT_EQ(b[4], 1); // Pil_Sez
    EXPECT_EQ(b[7], 1); // Tra_Luce, then Tra_Forma: the file's own order
    EXPECT_EQ(b[8], 0);
    EXPECT_EQ(b[27], 1); // Pali_Schema_TabCoor last
    TCarpentOpz r;
    r.LeggeDaFile(d / "Carpenterie.dat");
    EXPECT_EQ(r, o);

    // A version-3 file: no Tra_Forma, no pile options.
    std::string v3(24, '\0');
    v3[0] = 3;
    v3[5] = 1; // Tra_Num
    {
        std::ofstream(d / "v3.dat", std::ios::binary) << v3;
    }
    ASSERT_EQ(fs::file_size(d / "v3.dat"), 24u);
    r.Opz.Pali_Schema = true;
    r.LeggeDaFile(d / "v3.dat");
    EXPECT_EQ(r.Opz.Versione, 6);
    EXPECT_TRUE(r.Opz.Tra_Forma);
    EXPECT_TRUE(r.Opz.Tra_Num);
    EXPECT_FALSE(r.Opz.Pali_Schema || r.Opz.Pali_Schema_LinRif || r.Opz.Pali_Schema_TabCoor);
    EXPECT_FALSE(r.Opz.Bal_Sch); // read as stored (0)
    r.SalvaSuFile(d / "v3.dat");
    EXPECT_EQ(fs::file_size(d / "v3.dat"), 28u);

    // Version 2 is discarded; a missing file gives the defaults.
    std::string v2(24, '\x01');
    v2[0] = 2, v2[1] = v2[2] = v2[3] = 0;
    {
        std::ofstream(d / "v2.dat", std::ios::binary) << v2;
    }
    r.LeggeDaFile(d / "v2.dat");
    EXPECT_EQ(r, TCarpentOpz{});
    r.Opz.Tra_Luce = true;
    r.LeggeDaFile(d / "manca.dat");
    EXPECT_EQ(r, TCarpentOpz{});
    // A file shorter than its version needs.
    {
        std::ofstream(d / "corto.dat", std::ios::binary) << std::string("\x06\0\0\0\x01", 5);
    }
    EXPECT_THROW(r.LeggeDaFile(d / "corto.dat"), vantor::EMovra);
}

// The continuous-slab strips of the storey from the strip checks' file:
// five records of which the second and the fourth are storey 2's.
TEST(CarpenterieRegole, StrisceSolaiDelPiano)
{
    const fs::path d = Area("carpenterie_strisce");
    std::vector<checkdata::TSolaiTraveContinua> r(5);
    const int piani[5] = {1, 2, 3, 2, 1};
    for (int k = 0; k < 5; ++k) {
        r[static_cast<std::size_t>(k)].Piano = piani[k];
        r[static_cast<std::size_t>(k)].NumSol = 10 + k;
    }
    checkdata::ScriviFileRecord(d / "base.SolaiTC", r);
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TCarpenteria c(m);
    c.NomeFileTmp = d / "base";
    c.PianoCorrente = 2;
    c.CaricaStrisceSolai();
    EXPECT_EQ(c.NumTraCon, 1);
    EXPECT_EQ(c.TrCont_Ind, (std::vector<int>{0, -1, 0, -1, 1, -1}));
    ASSERT_EQ(c.TrCont.size(), 2u);
    EXPECT_EQ(c.TrCont[1].NumSol, 13);
    // Without the file there are none.
    c.NomeFileTmp = d / "altra";
    c.CaricaStrisceSolai();
    EXPECT_EQ(c.NumTraCon, -1);
    EXPECT_TRUE(c.TrCont.empty());
}

// The model data the reference script works the plan from.
void ScriviModello(const nubrel::TInputMovra& m, int piano, const TCarpenteria& c, const fs::path& file)
{
    std::ofstream o(file);
    o << "{\"fili\": [";
    for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
        const auto f = m.FiliFissi.getFilo(i);
        o << (i > 1 ? "," : "") << "[" << i << "," << f.X << "," << f.Y << "," << f.Angolo << "," << int(f.Tipo)
          << "]";
    }
    o << "], \"pilastri\": [";
    bool primo = true;
    for (int i = 1; i <= m.FiliFissi.numFili() && m.DatiGenModello.StrutturaDatiGenerali.NumPiani >= 1; ++i) {
        const int s = c.PianoPilastroSuFilo(i);
        const auto p = m.Pilastri.getPilastro(i, s);
        if (p.Sezione <= 0)
            continue;
        const auto& z = m.EditorTipologie.Tipologia(p.Sezione);
        o << (primo ? "" : ",") << "{\"filo\": " << i << ", \"sezione\": " << p.Sezione << ", \"forma\": \""
          << char(z.Forma) << "\", \"d1\": " << z.D[1] << ", \"d2\": " << z.D[2]
          << ", \"angolo\": " << z.Angolo + p.Rotazione << "}";
        primo = false;
    }
    o << "], \"travi\": [";
    primo = true;
    for (int n = 1; n <= m.Travi.numElementi(piano); ++n) {
        const auto t = m.Travi.getTrave(n, piano);
        if (t.Sezione <= 0)
            continue;
        const auto& z = m.EditorTipologie.Tipologia(t.Sezione);
        o << (primo ? "" : ",") << "{\"numero\": " << n << ", \"fili\": [" << t.Filo1 << "," << t.Filo2
          << "], \"sezione\": " << t.Sezione << ", \"forma\": \"" << char(z.Forma) << "\", \"d1\": " << z.D[1]
          << ", \"d2\": " << z.D[2] << ", \"angolo\": " << z.Angolo << ", \"asta\": " << t.NumAsta << "}";
        primo = false;
    }
    o << "], \"pareti\": [";
    for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
        const auto w = m.Muri.getMuro(n, piano);
        o << (n > 1 ? "," : "") << "{\"numero\": " << n << ", \"fili\": [" << w.Filo1 << "," << w.Filo2
          << "], \"spessore\": " << w.Spessore << "}";
    }
    // Slab meshes and rafts.
    o << "], \"maglie\": [";
    bool prima = true;
    for (const nubrel::TSolai* sol : {&m.SolaiMaglie, &m.SolaiPlatee})
        for (int n = 1; n <= sol->numElementi(piano); ++n) {
            const auto w = sol->getMaglia(n, piano);
            o << (prima ? "" : ",") << "[";
            prima = false;
            for (int k = 1; k <= std::min<int>(w.NumVertici, nubrel::TSol::MaxVertici); ++k)
                o << (k > 1 ? "," : "") << w.Vertici[k];
            o << "]";
        }
    o << "], \"plinti\": [";
    primo = true;
    for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
        int t = m.Plinti.getPlinto(i, piano).Tipo;
        if (t <= 0 && i <= m.GestioneNodi.numElementi(piano))
            t = m.GestioneNodi.getNodo(piano, i).TipoPlinto;
        if (t <= 0 || t > m.EditorTipologiePlinti.numTipi())
            continue;
        const auto& tp = m.EditorTipologiePlinti.getTipo(t);
        const auto pl = m.Plinti.getPlinto(i, piano);
        o << (primo ? "" : ",") << "{\"filo\": " << i << ", \"b\": " << tp.B << ", \"l\": " << tp.L
          << ", \"rotazione\": " << pl.Rotazione << ", \"ecc\": [" << pl.EccX << "," << pl.EccY << "]}";
        primo = false;
    }
    // The spans of the beam-line checks: their clear lengths.
    o << "], \"campate\": [";
    const fs::path fc = checkdata::NomeFileTmp().string() + ".Campate";
    if (fs::exists(fc)) {
        checkdata::TCampata::FileApri(false);
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t r = 0; r < n; ++r) {
            checkdata::TCampata k;
            k.FileRead(r, true);
            o << (r > 0 ? "," : "") << "{\"luce\": " << k.Luce << ", \"appoggi\": [" << k.ConIn3D << "," << k.ConFi3D
              << "], \"aste\": [";
            for (std::size_t j = 1; j < k.Aste.Id.size(); ++j)
                o << (j > 1 ? "," : "") << "[" << k.Aste.Id[j].LocPia << "," << k.Aste.Id[j].LocNum << "]";
            o << "]}";
        }
        checkdata::TCampata::FileChiudi();
    }
    o << "], \"opzioni\": {\"Tra_Luce\": " << c.CarpentOpz.Opz.Tra_Luce << ", \"Pil_Sez\": " << int(c.CarpentOpz.Opz.Pil_Sez)
      << "}, \"piano\": " << piano << "}\n";
}

// The plan of every storey of an example: the DXF check, then the
// reference script over the model and the file's dump.
void ControllaPiante(const std::string& esempio, bool conLuce, bool dimensioniPilastri)
{
    auto& e = esempio_disegni::EsempioCalcolato(esempio);
    // The plans this test saves into the shared example are put back.
    prove::TPianteRipristinate piante(e.Base);
    const auto& m = e.Modello;
    const fs::path d = Area("carpenterie_" + fs::path(esempio).stem().string());
    const int nP = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    ASSERT_GE(nP, 1);
    int controllate = 0;
    for (int piano = 0; piano <= nP; ++piano) {
        SCOPED_TRACE("piano " + std::to_string(piano));
        TCarpenteria c(m);
        // The example's working base: the plan reads its span records.
        c.NomeFileTmp = e.Base;
        c.PianoCorrente = piano;
        c.CarpentOpz.Opz.Tra_Luce = conLuce;
        c.CarpentOpz.Opz.Pil_Sez = dimensioniPilastri ? 1 : 0;
        ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
        c.SalvaDisegnoPiano();
        const fs::path dxf = c.NomeFile().string() + ".dxf";
        fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
        const auto esito = controllo_dxf::Controlla(dxf);
        if (esito.saltato) {
            GTEST_SKIP() << esito.log;
        }
        ASSERT_TRUE(esito.ok) << esito.log;
        const fs::path modello = dxf.string() + ".modello.json";
        ScriviModello(m, piano, c, modello);
        std::string log;
        const bool ok = controllo_dxf::EseguiRiferimento(
            Riferimento("carpenterie_pianta.py"),
            controllo_dxf::Virgolette(modello) + " " + controllo_dxf::Virgolette(esito.json), d / "esito.txt", log);
        std::ifstream in(d / "esito.txt");
        const std::string uscita((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(ok) << uscita << log;
        ++controllate;
    }
    EXPECT_EQ(controllate, nP + 1);
}

TEST(CarpenteriePiante, EsempioOgniPiano) { ControllaPiante("esempio.mvq", true, false); }

TEST(CarpenteriePiante, EsempioPareti) { ControllaPiante("esempio_pareti.mvq", false, true); }

// A small frame made with the model's operations: four 30 x 30 columns on a
// 500 x 400 grid, four 30 x 50 beams round it, a wall on a fifth grid line
// and two plinths 150 x 150 at the foundation.
void CreaTelaio(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    vantor2::TSezione t = p;
    t.Nome = "T30x50";
    t.D[2] = 50;
    const int tt = m.AggiungiTipologia(t);
    m.ImpostaPiano(1, "Piano 1", 300);
    const float xy[4][2] = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
    for (const auto& q : xy) {
        const int f = m.AggiungiFiloFisso(q[0], q[1]);
        m.InserisciPilastro(f, 1, tp);
    }
    for (int k = 1; k <= 4; ++k)
        m.InserisciTrave(k, k % 4 + 1, 1, tt);
    m.AggiungiFiloFisso(900, 0);
    m.InserisciMuro(2, 5, 1, 25, 0, 1);
    vantor2::TTipologiaPlinti pl;
    pl.Nome = "Plinto";
    pl.B = pl.L = 150;
    pl.H = 60;
    m.EditorTipologiePlinti.Aggiungi(pl);
    m.GestioneNodi.setTipoPlinto(0, 1, 1);
    m.GestioneNodi.setTipoPlinto(0, 2, 1);
}

TEST(CarpenterieTelaio, FondazioneTraviChiuseEPianoSalvato)
{
    nubrel::TInputMovra m;
    CreaTelaio(m);
    const fs::path d = Area("carpenterie_telaio");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "telaio";
    c.PianoCorrente = 0;
    ASSERT_EQ(c.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
    c.SalvaDisegnoPiano();
    // The foundation plan: the columns of storey 1 and the two plinths.
    std::map<std::string, int> conta;
    for (const auto& e : c.DXFReader1.Disegno().entita)
        ++conta[e.layer + "/" + std::to_string(int(e.tipo))];
    const auto& ent = c.DXFReader1.Disegno().entita;
    const auto n = [&](const std::string& layer) {
        return std::count_if(ent.begin(), ent.end(), [&](const auto& e) { return e.layer == layer; });
    };
    EXPECT_EQ(n("Plinti"), 2);
    EXPECT_GE(n("Pilastri"), 4);
    EXPECT_EQ(n("Travi"), 0);

    // Storey 1, then read back: the same entities, per layer and kind.
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
    c.SalvaDisegnoPiano();
    const fs::path dxf = c.NomeFile().string() + ".dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    std::map<std::pair<std::string, int>, int> prima;
    for (const auto& e : c.DXFReader1.Disegno().entita)
        ++prima[{e.layer, int(e.tipo)}];
    TCarpenteria r(m);
    r.NomeFileTmp = c.NomeFileTmp;
    r.PianoCorrente = 1;
    ASSERT_EQ(r.GeneraCarpenteria(false), TCarpenteria::TEsito::Letta);
    EXPECT_FALSE(r.DisegnoSuperato);
    std::map<std::pair<std::string, int>, int> dopo;
    for (const auto& e : r.DXFReader1.Disegno().entita)
        ++dopo[{e.layer, int(e.tipo)}];
    EXPECT_EQ(prima, dopo);

    // The drawing window's formwork phase lists the stored storeys and
    // shows the stored plan.
    {
        drawings::carpenterie::RegistraFaseCarpenterie();
        const auto l = drawings::CreaElencoElementi(drawings::Fase_Carpenterie, {c.NomeFileTmp, true, 1},
                                                    drawings::TuttiIPiani);
        EXPECT_EQ(l.ListaIndici, (std::vector<int>{0, 1}));
        vantor::TDXFReaderD dxf;
        drawings::TContestoDisegno ctx;
        drawings::TGraficizzazioneEntita dis{ctx, drawings::TControlloDxf(dxf)};
        drawings::TDispatcherDisegno disp;
        ASSERT_EQ(disp.DisegnaElemento(drawings::Fase_Carpenterie, 1, false, drawings::VisDisegni, c.NomeFileTmp, dis),
                  drawings::TEsitoDisegno::Disegnato)
            << disp.Messaggio();
        std::map<std::pair<std::string, int>, int> fase;
        for (const auto& e : dxf.Disegno().entita)
            ++fase[{e.layer, int(e.tipo)}];
        EXPECT_EQ(fase, prima);
    }

    // A stored plan cut short or overwritten: drawn again from the model,
    // said above it, the damaged file kept apart.
    for (const bool tagliata : {true, false}) {
        const std::string salvata = Byte(c.NomeFile());
        if (tagliata)
            std::ofstream(c.NomeFile(), std::ios::binary) << salvata.substr(0, salvata.size() / 2);
        else
            std::ofstream(c.NomeFile(), std::ios::binary) << "non è una carpenteria";
        const std::string danneggiata = Byte(c.NomeFile());
        TCarpenteria d2(m);
        d2.NomeFileTmp = c.NomeFileTmp;
        d2.PianoCorrente = 1;
        ASSERT_EQ(d2.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata) << tagliata;
        ASSERT_EQ(d2.Avvisi.size(), 1u) << tagliata;
        EXPECT_EQ(d2.Avvisi[0].rfind("La carpenteria salvata \"" + c.NomeFile().string() + "\" non si legge (", 0), 0u)
            << d2.Avvisi[0];
        EXPECT_NE(d2.Avvisi[0].find("è ridisegnata dal modello; il file danneggiato è conservato in \"" +
                                    c.NomeFile().string() + ".danneggiata\"."),
                  std::string::npos)
            << d2.Avvisi[0];
        EXPECT_EQ(Byte(c.NomeFile().string() + ".danneggiata"), danneggiata);
        std::map<std::pair<std::string, int>, int> ridisegnata;
        for (const auto& e : d2.DXFReader1.Disegno().entita)
            ++ridisegnata[{e.layer, int(e.tipo)}];
        EXPECT_EQ(ridisegnata, prima) << tagliata;
        d2.SalvaDisegnoPiano();
        ASSERT_EQ(r.GeneraCarpenteria(false), TCarpenteria::TEsito::Letta);
        EXPECT_FALSE(r.DisegnoSuperato);
    }

    // The model changes: the stored plan reads as older than the model.
    m.AggiungiFiloFisso(0, 800);
    ASSERT_EQ(r.GeneraCarpenteria(false), TCarpenteria::TEsito::Letta);
    EXPECT_TRUE(r.DisegnoSuperato);
    // Regenerated it is current again.
    ASSERT_EQ(r.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    r.SalvaDisegnoPiano();
    ASSERT_EQ(r.GeneraCarpenteria(false), TCarpenteria::TEsito::Letta);
    EXPECT_FALSE(r.DisegnoSuperato);

    // A failed write says so and leaves the drawing as it is.
    const auto entita = r.DXFReader1.Disegno().entita.size();
    r.NomeFileTmp = d / "manca" / "telaio";
    EXPECT_THROW(r.SalvaDisegnoPiano(), vantor::EMovra);
    EXPECT_EQ(r.DXFReader1.Disegno().entita.size(), entita);

    // The checks were not run: the title says so.
    bool nota = false;
    for (const auto& e : r.DXFReader1.Disegno().entita)
        nota = nota || e.testo.find("verifiche non eseguiti") != std::string::npos;
    EXPECT_TRUE(nota);

    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    ASSERT_TRUE(esito.ok) << esito.log;
    nubrel::TInputMovra m2;
    CreaTelaio(m2);
    TCarpenteria c2(m2);
    c2.PianoCorrente = 1;
    const fs::path modello = dxf.string() + ".modello.json";
    checkdata::ImpostaNomeFileTmp(d / "nessuno");
    ScriviModello(m2, 1, c2, modello);
    std::string log;
    const bool ok = controllo_dxf::EseguiRiferimento(Riferimento("carpenterie_pianta.py"),
                                                     controllo_dxf::Virgolette(modello) + " " +
                                                         controllo_dxf::Virgolette(esito.json),
                                                     d / "esito.txt", log);
    std::ifstream in(d / "esito.txt");
    const std::string uscita((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(ok) << uscita << log;
}

// The driver's progress: one announcement per step with the step's status
// text, the bar's maximum 17; the 18th step only on an existing building,
// with the bar left full; a stop after the second step leaves the plan as
// far as it got.
TEST(CarpenterieTelaio, AvanzamentoEInterruzione)
{
    nubrel::TInputMovra m;
    CreaTelaio(m);
    const fs::path d = Area("carpenterie_avanzamento");
    for (bool esistente : {false, true}) {
        SCOPED_TRACE(esistente ? "esistente" : "progetto");
        if (esistente)
            m.ModificaDatiGenerali(
                [](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento; });
        TCarpenteria c(m);
        c.NomeFileTmp = d / "telaio";
        c.PianoCorrente = 1;
        std::vector<std::pair<int, std::string>> visti;
        ASSERT_EQ(c.GeneraCarpenteria(true, {},
                                      [&](int pos, int max, const std::string& stato) {
                                          EXPECT_EQ(max, 17);
                                          visti.push_back({pos, stato});
                                          return true;
                                      }),
                  TCarpenteria::TEsito::Generata);
        const std::size_t passi = esistente ? 18 : 17;
        ASSERT_EQ(visti.size(), passi + 1);
        EXPECT_EQ(visti[0], (std::pair<int, std::string>{0, "Fili fissi"}));
        EXPECT_EQ(visti[2], (std::pair<int, std::string>{2, "Travi e Pareti"}));
        EXPECT_EQ(visti[16], (std::pair<int, std::string>{16, "Schemi Pali"}));
        if (esistente) {
            EXPECT_EQ(visti[17], (std::pair<int, std::string>{17, "Consolidamenti fondazioni"}));
        }
        EXPECT_EQ(visti.back().first, 17);
    }
    TCarpenteria c(m);
    c.NomeFileTmp = d / "telaio";
    c.PianoCorrente = 1;
    EXPECT_EQ(c.GeneraCarpenteria(true, {}, [](int pos, int, const std::string&) { return pos < 2; }),
              TCarpenteria::TEsito::Interrotta);
    std::set<std::string> livelli;
    for (const auto& e : c.DXFReader1.Disegno().entita)
        livelli.insert(e.layer);
    EXPECT_EQ(livelli, (std::set<std::string>{"FILIFISSI", "Pilastri"}));
}

// The dimension chains with "Travi perimentrali": a lone column at x = 1300
// beyond the wall's end (nothing behind its gap) drops off the chains; with
// "Con almeno un elemento" every marked grid line is dimensioned above and
// right only. Reference: tests/drawings/riferimenti/carpenterie_regole.py.
TEST(CarpenterieTelaio, QuotePerimetrali)
{
    nubrel::TInputMovra m;
    CreaTelaio(m);
    m.InserisciPilastro(m.AggiungiFiloFisso(1300, 0), 1, 1);
    for (int tipo : {0, 1}) {
        SCOPED_TRACE("quotatura " + std::to_string(tipo));
        TCarpenteria c(m);
        c.PianoCorrente = 1;
        c.CarpentOpz.Opz.TipoQuotePerimetro = static_cast<uint8_t>(tipo);
        c.NomeFileTmp = Area("carpenterie_quote") / "telaio";
        ASSERT_EQ(c.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
        std::multiset<std::string> orizzontali, verticali;
        for (const auto& e : c.DXFReader1.Disegno().entita) {
            // The chains (the key of the sections used has dimensions too).
            if (e.tipo != vantor::DxfTipo::Quota || e.layer != "Quote")
                continue;
            const auto &p1 = e.punti[2], &p2 = e.punti[3];
            (std::abs(p1.Y - p2.Y) < 0.01 ? orizzontali : verticali).insert(e.testo);
        }
        if (tipo == 0) {
            EXPECT_EQ(orizzontali, (std::multiset<std::string>{"500", "400", "400"}));
            EXPECT_EQ(verticali, (std::multiset<std::string>{"400"}));
        } else {
            EXPECT_EQ(orizzontali, (std::multiset<std::string>{"500", "400", "500", "400"}));
            EXPECT_EQ(verticali, (std::multiset<std::string>{"400", "400"}));
        }
    }
}

// The beam on grid lines 1-2 split by the 3D editor at 200 cm from line 1:
// the plan draws it as one beam, each piece with its own width, the faces
// trimmed at the columns of lines 1 and 2, and one label. Pieces of one
// section draw as the beam not split; a second piece of 18 cm steps its
// faces down at the joint; the second piece deleted leaves the first
// closed at its end, and nothing drawn where it stood.
// Reference: tests/drawings/riferimenti/carpenteria_trave_spezzata.py.
TEST(CarpenterieTelaio, TraveSpezzataDisegnataConTuttiIPezzi)
{
    struct TCaso {
        const char* nome;
        float larghezza2; // the second piece's width, 0 when deleted
        // The lengths of the beam's lines, by their line: the faces at
        // y = +-15 and +-9, and the lines across at x = 200.
        double faccia15, faccia9, traverso;
        const char* sezioni;
    };
    const TCaso casi[] = {{"una sezione", 30, 470, 0, 0, "R 30x50"},
                          {"secondo pezzo 18x50", 18, 185, 285, 12, "R 30x50/R 18x50"},
                          {"secondo pezzo cancellato", 0, 185, 0, 30, "R 30x50"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        nubrel::TInputMovra m;
        CreaTelaio(m);
        const int t = m.Travi.getNumTraveFF(1, 2, 1);
        const int primo = m.Travi.Elem(1, t).NumAsta;
        const int secondo = modeleditor::SpezzaAsta(m, 1, primo, {200, 0, 300}).NumAsta;
        if (c.larghezza2 == 0) {
            m.CancellaAsta(1, secondo);
        } else if (c.larghezza2 != 30) {
            vantor2::TSezione s = m.EditorTipologie.Tipologia(m.Travi.Elem(1, t).Sezione);
            s.Nome = "T18x50";
            s.D[1] = c.larghezza2;
            m.GestioneAste.setTipSezione(1, secondo, m.AggiungiTipologia(s));
        }
        TCarpenteria d(m);
        d.PianoCorrente = 1;
        d.CarpentOpz.Opz.Tra_Sez = 1;
        d.NomeFileTmp = Area("carpenterie_trave_spezzata_" + std::to_string(&c - casi)) / "telaio";
        ASSERT_EQ(d.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
        double f15 = 0, f9 = 0, traverso = 0, oltre = 0;
        std::vector<std::string> etichette;
        for (const auto& e : d.DXFReader1.Disegno().entita) {
            if (e.layer != "Travi")
                continue;
            if (e.tipo == vantor::DxfTipo::Testo && e.testo.rfind("T", 0) == 0 &&
                std::abs(e.punti[0].Y) < 40 && e.punti[0].X > 0 && e.punti[0].X < 500)
                etichette.push_back(e.testo);
            if (e.tipo != vantor::DxfTipo::Linea)
                continue;
            const auto &a = e.punti[0], &b = e.punti[1];
            const double l = std::hypot(b.X - a.X, b.Y - a.Y);
            const bool lungoX = std::abs(a.Y - b.Y) < 0.01 && std::min(a.X, b.X) > 0 && std::max(a.X, b.X) < 500;
            if (lungoX && std::abs(std::abs(a.Y) - 15) < 0.01) {
                f15 += l;
                oltre += std::max(0.0, std::max(a.X, b.X) - 200.01);
            } else if (lungoX && std::abs(std::abs(a.Y) - 9) < 0.01) {
                f9 += l;
            } else if (std::abs(a.X - 200) < 0.01 && std::abs(b.X - 200) < 0.01) {
                traverso += l;
            }
        }
        // Two faces at each width.
        EXPECT_NEAR(f15, 2 * c.faccia15, 1e-3);
        EXPECT_NEAR(f9, 2 * c.faccia9, 1e-3);
        EXPECT_NEAR(traverso, c.traverso, 1e-3);
        if (c.larghezza2 != 30)
            EXPECT_EQ(oltre, 0.0);
        ASSERT_EQ(etichette.size(), 1u);
        EXPECT_NE(etichette[0].find(std::string("(") + c.sezioni + ")"), std::string::npos) << etichette[0];
        // The sheet passes the DXF check.
        d.SalvaDisegnoPiano();
        const fs::path dxf = d.NomeFile().string() + ".dxf";
        fs::copy_file(d.NomeFile(), dxf, fs::copy_options::overwrite_existing);
        const auto esito = controllo_dxf::Controlla(dxf);
        if (esito.saltato)
            continue;
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // Sections labelled by number: the label names both pieces' types and
    // the table of the sections used keys both.
    nubrel::TInputMovra m;
    CreaTelaio(m);
    const int t = m.Travi.getNumTraveFF(1, 2, 1);
    const int secondo = modeleditor::SpezzaAsta(m, 1, m.Travi.Elem(1, t).NumAsta, {200, 0, 300}).NumAsta;
    vantor2::TSezione s = m.EditorTipologie.Tipologia(m.Travi.Elem(1, t).Sezione);
    s.Nome = "T18x50";
    s.D[1] = 18;
    ASSERT_EQ(m.AggiungiTipologia(s), 3);
    m.GestioneAste.setTipSezione(1, secondo, 3);
    TCarpenteria d(m);
    d.PianoCorrente = 1;
    d.CarpentOpz.Opz.Tra_Sez = 0;
    d.NomeFileTmp = Area("carpenterie_trave_spezzata_numeri") / "telaio";
    ASSERT_EQ(d.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
    std::multiset<std::string> testi;
    for (const auto& e : d.DXFReader1.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Testo)
            testi.insert(e.testo);
    // The table's cells are blocks.
    for (const auto& b : d.DXFReader1.Disegno().blocchi)
        for (const auto& e : b.entita)
            if (e.tipo == vantor::DxfTipo::Testo)
                testi.insert(e.testo);
    EXPECT_EQ(testi.count("T1(2/3)"), 1u);
    EXPECT_EQ(testi.count("Tipo 2"), 1u);
    EXPECT_EQ(testi.count("Tipo 3"), 1u);
}

// A grid line with no column at storey 1 of two shows storey 2's column
// when every beam reaching it there is a foundation beam. The beam on 1-2
// split at x = 250: the piece that reaches line 2 is the one that counts.
// Line 2 meets 1-2 and 2-3; 2-3 a foundation beam: with the second piece of
// 1-2 a foundation beam (the first not) both beams at line 2 are, storey 2;
// with the first a foundation beam and the second not, storey 1. Before,
// the first piece was read for both.
TEST(CarpenterieTelaio, PilastroSulFiloDaPezzoDellaTraveSpezzata)
{
    struct TCaso {
        const char* nome;
        bool primoFondazione, secondoFondazione;
        int piano;
    };
    const TCaso casi[] = {{"secondo pezzo di fondazione", false, true, 2},
                          {"primo pezzo di fondazione", true, false, 1},
                          {"nessun pezzo di fondazione", false, false, 1},
                          {"entrambi di fondazione", true, true, 2}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        nubrel::TInputMovra m;
        CreaTelaio(m);
        m.ImpostaPiano(2, "Piano 2", 300);
        const int pilastro = m.Pilastri.getPilastro(1, 1).Sezione;
        for (int f = 1; f <= 4; ++f)
            m.InserisciPilastro(f, 2, pilastro);
        m.CancellaAsta(1, m.Pilastri.getPilastro(2, 1).NumAsta);
        ASSERT_EQ(m.Pilastri.getPilastro(2, 1).Sezione, 0);
        vantor2::TSezione f = m.EditorTipologie.Tipologia(m.Travi.Elem(1, m.Travi.getNumTraveFF(1, 2, 1)).Sezione);
        f.Forma = 'F';
        f.Nome = "F30x50";
        const int fondazione = m.AggiungiTipologia(f);
        m.ImpostaSezioneAsta(1, m.Travi.Elem(1, m.Travi.getNumTraveFF(2, 3, 1)).NumAsta, fondazione);
        const int t = m.Travi.getNumTraveFF(1, 2, 1);
        const int primo = m.Travi.Elem(1, t).NumAsta;
        const int secondo = modeleditor::SpezzaAsta(m, 1, primo, {250, 0, 300}).NumAsta;
        ASSERT_EQ(m.AsteDellaTrave(1, t), (std::vector<int>{primo, secondo}));
        if (k.primoFondazione)
            m.GestioneAste.setTipSezione(1, primo, fondazione);
        if (k.secondoFondazione)
            m.GestioneAste.setTipSezione(1, secondo, fondazione);
        TCarpenteria d(m);
        d.PianoCorrente = 1;
        EXPECT_EQ(d.PianoPilastroSuFilo(2), k.piano);
    }
}

// The walls' hatch: a concrete wall from the column on grid line 2 to grid
// line 5 and a masonry wall from 5 to 6 at a right angle. Each is hatched
// over its footprint less the column and the corner already hatched; the
// pattern by the wall's material or reinforced-masonry kind.
// Reference: tests/drawings/riferimenti/carpenterie_tratteggio_pareti.py.
TEST(CarpenterieTelaio, TratteggioDellePareti)
{
    nubrel::TInputMovra m;
    CreaTelaio(m);
    m.InserisciMuro(5, m.AggiungiFiloFisso(900, 300), 1, 25, 4, 1);
    const fs::path d = Area("carpenterie_tratteggio_pareti");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "telaio";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    struct TArea {
        double x0, y0, x1, y1, area, scala;
    };
    std::vector<TArea> trovate;
    for (const auto& e : c.DXFReader1.Disegno().entita) {
        if (e.layer != "Pareti")
            continue;
        // The hatch alone: the faces are lines.
        EXPECT_NE(e.tipo, vantor::DxfTipo::Polilinea);
        if (e.tipo != vantor::DxfTipo::Tratteggio)
            continue;
        TArea a{1e30, 1e30, -1e30, -1e30, 0, e.scalaMotivo};
        const auto& p = e.punti;
        for (std::size_t k = 0; k < p.size(); ++k) {
            const auto& q = p[(k + 1) % p.size()];
            a.area += (p[k].X * q.Y - q.X * p[k].Y) / 2;
            a.x0 = std::min(a.x0, p[k].X), a.x1 = std::max(a.x1, p[k].X);
            a.y0 = std::min(a.y0, p[k].Y), a.y1 = std::max(a.y1, p[k].Y);
        }
        trovate.push_back(a);
    }
    ASSERT_EQ(trovate.size(), 2u);
    std::sort(trovate.begin(), trovate.end(), [](const TArea& a, const TArea& b) { return a.y1 < b.y1; });
    const TArea attese[2] = {{515, -12.5, 912.5, 12.5, 9937.5, 0.1}, {887.5, 12.5, 912.5, 300, 7187.5, 0.1}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(trovate[static_cast<std::size_t>(k)].x0, attese[k].x0, 0.01);
        EXPECT_NEAR(trovate[static_cast<std::size_t>(k)].y0, attese[k].y0, 0.01);
        EXPECT_NEAR(trovate[static_cast<std::size_t>(k)].x1, attese[k].x1, 0.01);
        EXPECT_NEAR(trovate[static_cast<std::size_t>(k)].y1, attese[k].y1, 0.01);
        EXPECT_NEAR(std::abs(trovate[static_cast<std::size_t>(k)].area), attese[k].area, 0.05);
        EXPECT_NEAR(trovate[static_cast<std::size_t>(k)].scala, attese[k].scala, 1e-9);
    }
    EXPECT_NEAR(std::abs(trovate[0].area) + std::abs(trovate[1].area), 17125, 0.1);

    // The pattern by material and reinforced-masonry kind.
    for (uint8_t k = 1; k <= 5; ++k) {
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Tipo " + std::to_string(k);
        t.Tipo = k;
        m.TipiMuraturaArmata.Aggiungi(t);
    }
    const struct {
        uint8_t materiale;
        int tipo, motivo;
        double scala;
    } casi[] = {{0, 0, 28, 10}, {4, 0, 22, 10}, {0, 1, 22, 10}, {0, 2, 28, 10},
                {4, 3, 22, 10}, {0, 4, 22, 10}, {0, 5, 42, 5}};
    for (const auto& k : casi) {
        nubrel::TMur w;
        w.TipoMateriale = k.materiale;
        w.TipoMuraturaArmata = k.tipo;
        int motivo = 0;
        double scala = 0;
        drawings::carpenterie::MotivoTratteggioParete(m, w, motivo, scala);
        EXPECT_EQ(motivo, k.motivo) << int(k.materiale) << "/" << k.tipo;
        EXPECT_EQ(scala, k.scala) << int(k.materiale) << "/" << k.tipo;
    }

    c.SalvaDisegnoPiano();
    const fs::path dxf = c.NomeFile().string() + ".dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

// A column wholly inside a wall: two 40 cm concrete walls in line, grid
// lines 1 (0, 0), 2 (400, 0), 3 (800, 0), and one 30 x 30 column at 2. The
// first wall reaches into node 2 by half the second's thickness, past the
// column on every side: the column is an island of its hatch, left empty,
// not hatched over (before, the hole was dropped and the column hatched).
// Reference: tests/drawings/riferimenti/carpenterie_tratteggio_pareti.py.
TEST(CarpenterieTelaio, PilastroDentroLaPareteIsolaDelTratteggio)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (float x : {0.0f, 400.0f, 800.0f})
        m.AggiungiFiloFisso(x, 0);
    m.InserisciPilastro(2, 1, tp);
    m.InserisciMuro(1, 2, 1, 40, 0, 1);
    m.InserisciMuro(2, 3, 1, 40, 0, 1);
    const fs::path d = Area("carpenterie_pilastro_nella_parete");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "pareti";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const auto area = [](const std::vector<vantor::TPointD>& q) {
        double a = 0;
        for (std::size_t k = 0; k < q.size(); ++k)
            a += (q[k].X * q[(k + 1) % q.size()].Y - q[(k + 1) % q.size()].X * q[k].Y) / 2;
        return std::abs(a);
    };
    std::vector<const vantor::DxfEntita*> tratteggi;
    for (const auto& e : c.DXFReader1.Disegno().entita)
        if (e.layer == "Pareti" && e.tipo == vantor::DxfTipo::Tratteggio)
            tratteggi.push_back(&e);
    ASSERT_EQ(tratteggi.size(), 2u);
    std::sort(tratteggi.begin(), tratteggi.end(), [](auto a, auto b) { return a->punti[0].X < b->punti[0].X; });
    // Wall 1-2: [0, 420] x [-20, 20] with the column [385, 415] x [-15, 15].
    const auto& a = *tratteggi[0];
    EXPECT_NEAR(area(a.punti), 16800, 0.05);
    ASSERT_EQ(a.isole.size(), 1u);
    EXPECT_NEAR(area(a.isole[0]), 900, 0.05);
    for (const auto& q : a.isole[0]) {
        EXPECT_NEAR(std::abs(q.X - 400), 15, 0.01);
        EXPECT_NEAR(std::abs(q.Y), 15, 0.01);
    }
    EXPECT_NEAR(area(a.punti) - area(a.isole[0]), 15900, 0.1);
    // Wall 2-3: from the first wall's end to its free end, no island.
    EXPECT_TRUE(tratteggi[1]->isole.empty());
    EXPECT_NEAR(area(tratteggi[1]->punti), 15200, 0.05);
    EXPECT_EQ(tratteggi[0]->motivo, "SACNCR");

    c.SalvaDisegnoPiano();
    const fs::path dxf = c.NomeFile().string() + ".dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    // The stored plan reads back with the island.
    const auto letto = vantor::CaricaDxf(dxf);
    int conIsola = 0;
    for (const auto& e : letto.entita)
        if (e.layer == "Pareti" && e.tipo == vantor::DxfTipo::Tratteggio && e.isole.size() == 1)
            ++conIsola;
    EXPECT_EQ(conIsola, 1);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

} // namespace carpenterie_prove
