// The diagram printing window's drawing options: kept in its settings file
// under their names and read back, reset by "Predefiniti"; the colour-map
// cells that the mesh divisions cut and the band and shade of a value
// (references: riferimenti/stampa_diagrammi_mappe.py); the elements of the
// check records with the solver members and plate groups they are drawn
// from.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UStampaDiagrammiElementi.h"
#include "checks/results/UStampaPagine.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormStampa.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

// Goes through the settings file in both directions: one window writes changed options, the raw
// file is checked by name, then a second window reads it back, restores the defaults and finally
// reads files in the older forms.
TEST(StampaDiagrammiOpzioni, SalvateERiletteConIlLoroNome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "stampa_diagrammi_opzioni";
    // A run that stopped early may have left its settings file here; removing the folder makes
    // this run start with none.
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto e = esempio_test::EsempioCondiviso("stampa_diagrammi_opzioni_esempio");
    ASSERT_TRUE(e->Riuscito);
    // m and calc refer into the example held by e, so e has to stay alive as long as the windows
    // built on them.
    const nubrel::TInputMovra& m = e->Modello;
    corlin::TDatiCalcoloSEF& calc = e->Calcolo;
    {
        TFormStampaSchemiDiagrammi f(nullptr, m, calc, dir);
        // The defaults of "Predefiniti".
        struct TPred {
            QSpinBox* s;
            int v;
        };
        // Only the first entry spells out TPred: the list's element type is deduced from it and
        // the bare braces after it are converted to that type.
        for (const auto& [s, v] : {TPred{f.Asta_W, 100}, {f.Asta_H, 50}, {f.Asta_Fh, 4}, {f.Parete_W, 100},
                                   {f.Parete_H, 50}, {f.Platea_W, 100}, {f.Platea_H, 100}, {f.Telaio_W, 179},
                                   {f.Telaio_H, 130}, {f.Telaio_Fh, 4}, {f.Telaio_B, 10},
                                   {f.MappaParete.Fh, 4}, {f.MappaParete.NumDivisioniMesh, 2},
                                   {f.MappaParete.NumColori, 10}, {f.MappaParete.NumSfumature, 0},
                                   {f.MappaParete.TestoOgni, 2}, {f.MappaPlatea.NumDivisioniMesh, 2},
                                   {f.MappaPlatea.NumSfumature, 0}})
            EXPECT_EQ(s->value(), v) << s->objectName().toStdString();
        EXPECT_TRUE(f.Elemento_Asta->isChecked());
        EXPECT_TRUE(f.OrdinaPerElemento->isChecked());
        EXPECT_FALSE(f.OrdinaCondizionePerElemento->isChecked());
        EXPECT_FALSE(f.OrdinaCondizionePerTelaio->isChecked());
        // The sub-choices count only in load-case order, so with element order chosen "Telaio"
        // can't be picked.
        EXPECT_FALSE(f.OrdinaCondizionePerTelaio->isEnabled());
        // Changed, written at close.
        f.Asta_Fh->setValue(6);
        f.Telaio_Fh->setValue(5);
        f.Telaio_B->setValue(7);
        // The values set here differ from the defaults checked above, so an option that is not
        // stored can't pass by showing its default. Wall and raft also differ from each other (4
        // against 0 divisions, 3 against 5 shades), which would reveal two sets written under each
        // other's names.
        f.Parete_NumDivisioniMesh->setValue(4);
        f.Parete_NumSfumature->setValue(3);
        f.MappaPlatea.NumDivisioniMesh->setValue(0);
        f.MappaPlatea.NumSfumature->setValue(5);
        f.MappaPlatea.Fh->setValue(3);
        f.Elemento_Asta->setChecked(false);
        // OrdinaPerElemento is not unchecked by hand: the "false" expected for it in the file
        // comes from the two order buttons excluding each other.
        f.OrdinaPerCondizione->setChecked(true);
        // Choosing the load-case order enables its sub-choices and picks
        // "Elemento"; "Telaio" is then chosen by hand.
        EXPECT_TRUE(f.OrdinaCondizionePerTelaio->isEnabled());
        EXPECT_TRUE(f.OrdinaCondizionePerElemento->isChecked());
        f.OrdinaCondizionePerTelaio->setChecked(true);
        // The window is never shown or closed here, so the writing is called directly.
        f.ScriviImpostazioni();
    }
    // The file holds the names and the values as text.
    const std::pair<const char*, const char*> attese[] = {{"Asta_Fh", "6"},
                                                          {"Telaio_Fh", "5"},
                                                          {"Telaio_B", "7"},
                                                          {"Parete_NumDivisioniMesh", "4"},
                                                          {"Parete_NumSfumature", "3"},
                                                          {"Platea_NumDivisioniMesh", "0"},
                                                          {"Platea_NumSfumature", "5"},
                                                          {"Platea_Fh", "3"},
                                                          {"Elemento_Asta", "false"},
                                                          {"OrdinaPerElemento", "false"},
                                                          {"OrdinaPerCondizione", "true"},
                                                          {"OrdinaCondizionePerElemento", "false"},
                                                          {"OrdinaCondizionePerTelaio", "true"}};
    TImpostazioniStampa s;
    // Each name starts with a placeholder that equals no expected value, so a name the file
    // doesn't supply can't look like a match.
    for (const auto& [nome, valore] : attese)
        s.Imposta(nome, "?");
    // Reads the file without a window, so an error in the stored names shows here even if the
    // window writes and reads the same wrong name.
    ASSERT_TRUE(LeggiImpostazioniStampa(dir / "StampaSchemiDiagrammi.dat", s, false));
    for (const auto& [nome, valore] : attese)
        EXPECT_EQ(s.Valore(nome), valore) << nome;
    // Read back by a new window.
    TFormStampaSchemiDiagrammi g(nullptr, m, calc, dir);
    g.LeggiImpostazioni();
    EXPECT_EQ(g.Asta_Fh->value(), 6);
    EXPECT_EQ(g.Telaio_Fh->value(), 5);
    EXPECT_EQ(g.Telaio_B->value(), 7);
    EXPECT_EQ(g.Parete_NumDivisioniMesh->value(), 4);
    EXPECT_EQ(g.Parete_NumSfumature->value(), 3);
    // Zero is a real choice and must come back as 0, not be taken for a missing value and replaced
    // by the default 2.
    EXPECT_EQ(g.MappaPlatea.NumDivisioniMesh->value(), 0);
    EXPECT_EQ(g.MappaPlatea.NumSfumature->value(), 5);
    EXPECT_FALSE(g.Elemento_Asta->isChecked());
    EXPECT_TRUE(g.OrdinaPerCondizione->isChecked());
    // Choosing the load-case order picks "Elemento" by itself, as seen above, so reading has to
    // end with the stored "Telaio" and not with that automatic pick.
    EXPECT_TRUE(g.OrdinaCondizionePerTelaio->isChecked());
    EXPECT_FALSE(g.OrdinaCondizionePerElemento->isChecked());
    // The drawing takes the window's options.
    const TOpzioniMappaPiastra op = g.OpzioniMappa(false);
    EXPECT_EQ(op.NumDivisioniMesh, 0);
    EXPECT_EQ(op.NumSfumature, 5);
    EXPECT_DOUBLE_EQ(op.FontMm, 3);
    EXPECT_EQ(g.OpzioniMappa(true).NumDivisioniMesh, 4);
    // "Predefiniti" gives the defaults back.
    g.Predefiniti();
    EXPECT_EQ(g.Parete_NumDivisioniMesh->value(), 2);
    EXPECT_TRUE(g.OrdinaPerElemento->isChecked());
    EXPECT_FALSE(g.OrdinaCondizionePerTelaio->isChecked());
    EXPECT_TRUE(g.Elemento_Asta->isChecked());

    // Files of earlier versions (one order list) and files that keep the
    // map choice as two radio items are read too.
    struct TPrecedente {
        const char* ordine;
        const char* mappaParete; // Parete_GeneraMappaColore
        const char* isolineePlatea; // Platea_GeneraIsolinee
        bool perTelaio, mappaPareti, isolineePlatee;
    };
    // The second case reverses the first in the same window, so it also proves that reading clears
    // choices left by the previous file.
    for (const auto& c : {TPrecedente{"Per condizione", "true", "true", true, true, true},
                          TPrecedente{"Per elemento", "false", "false", false, false, false}}) {
        TImpostazioniStampa v;
        // The single old entry sets two levels of the present choice: "Per condizione" means
        // load-case order with "Telaio" as its sub-choice, while "Per elemento" means element
        // order alone.
        v.Imposta("Ordine", c.ordine);
        v.Imposta("Parete_GeneraMappaColore", c.mappaParete);
        v.Imposta("Platea_GeneraIsolinee", c.isolineePlatea);
        // Replaces the file written by the first window with one holding just these three names.
        ScriviImpostazioniStampa(dir / "StampaSchemiDiagrammi.dat", v, false);
        g.LeggiImpostazioni();
        EXPECT_EQ(g.OrdinaCondizionePerTelaio->isChecked() && g.OrdinaPerCondizione->isChecked(), c.perTelaio) << c.ordine;
        EXPECT_EQ(g.OrdinaPerElemento->isChecked(), !c.perTelaio) << c.ordine;
        // The two old keys name opposite items of the same kind of list: "true" for the wall's
        // colour map gives index 0, "true" for the raft's isolines gives index 1.
        EXPECT_EQ(g.MappaParete.GeneraIsolinee->currentIndex() == 0, c.mappaPareti) << c.ordine;
        EXPECT_EQ(g.MappaPlatea.GeneraIsolinee->currentIndex() == 1, c.isolineePlatee) << c.ordine;
    }
    fs::remove_all(dir);
}

TEST(StampaDiagrammiOpzioni, CelleDelleDivisioniMesh)
{
    TDiagrammaPiastraStampa d;
    // These corner values make the field linear, v = 1 + 2u + 4w with u and w from 0 to 1 along
    // the sides, so the values inside can be worked out by hand.
    d.Facce.push_back({{{0, 0}, {200, 0}, {200, 100}, {0, 100}}, {1, 3, 7, 5}});
    d.Facce.push_back({{{0, 0}, {100, 0}, {0, 100}}, {0, 10, 20}});
    d.VMin = 0;
    d.VMax = 20;
    d.UMax = 200;
    d.WMax = 100;
    // n divisions: n² cells of each face (0 and 1: the faces themselves).
    for (const auto& [n, celle] : std::initializer_list<std::pair<int, std::size_t>>{{0, 2}, {1, 2}, {2, 8}, {3, 18}, {4, 32}}) {
        const auto c = CelleMappaPiastraStampa(d, n);
        ASSERT_EQ(c.size(), celle) << n;
        std::size_t punti = 0;
        for (const auto& f : c) {
            EXPECT_EQ(f.Punti.size(), f.Valori.size());
            punti += f.Punti.size();
        }
        // Zero divisions count as one, hence the lower limit of 1 before squaring.
        const std::size_t nn = static_cast<std::size_t>(std::max(n, 1));
        // A quad is cut into quads and a triangle into triangles: for n = 2 that is 4 cells of 4
        // points and 4 of 3, 28 points in all.
        EXPECT_EQ(punti, nn * nn * 4 + nn * nn * 3) << n;
    }
    // Hand values (riferimenti/stampa_diagrammi_mappe.py).
    const auto c2 = CelleMappaPiastraStampa(d, 2);
    // Cells follow the order of the faces and, within the quad, i runs fastest. This cell starts
    // at u = 0.5, w = 0, where v = 1 + 1 = 2; its opposite corner at u = 1, w = 0.5 has 1 + 2 + 2
    // = 5.
    const auto& q = c2[1]; // quad, i = 1, j = 0
    const double pq[4][2] = {{100, 0}, {200, 0}, {200, 50}, {100, 50}}, vq[4] = {2, 3, 5, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(q.Punti[static_cast<std::size_t>(k)][0], pq[k][0], 1e-9);
        EXPECT_NEAR(q.Punti[static_cast<std::size_t>(k)][1], pq[k][1], 1e-9);
        EXPECT_NEAR(q.Valori[static_cast<std::size_t>(k)], vq[k], 1e-9);
    }
    const auto c3 = CelleMappaPiastraStampa(d, 3);
    // Index 8 is j * 3 + i, the quad's last cell. Its first corner at u = w = 2/3 gives 1 + 4/3 +
    // 8/3 = 5, and the third is the quad's own corner, 7.
    const double v3[4] = {5.0, 5.666666666666666, 7.0, 6.333333333333333}; // i = 2, j = 2
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(c3[8].Valori[static_cast<std::size_t>(k)], v3[k], 1e-9);
    // The triangle's first cells: "up" (0, 5, 10), then "down" (5, 15, 10).
    const double su[3] = {0, 5, 10}, giu[3] = {5, 15, 10};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(c2[4].Valori[static_cast<std::size_t>(k)], su[k], 1e-9);
        EXPECT_NEAR(c2[5].Valori[static_cast<std::size_t>(k)], giu[k], 1e-9);
    }
    // The drawing: more divisions, more colours on the map.
    const auto colori = [&](int n) {
        // The field runs from 0 to 20, so 20 colours make bands one unit wide, fine enough for
        // smaller cells to fall into different ones.
        TOpzioniMappaPiastra o;
        o.NumDivisioniMesh = n;
        o.NumColori = 20;
        QImage img(600, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        DisegnaDiagrammaPiastra(p, QRectF(0, 0, 600, 400), 4.0, d, o);
        p.end();
        std::set<QRgb> s;
        // Sampling every second pixel is enough for a comparison. The saturation limit drops the
        // white paper and any black or grey strokes, which have no saturation.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if (QColor(img.pixel(x, y)).saturation() > 100)
                    s.insert(img.pixel(x, y));
        return s.size();
    };
    // Only the order is checked, since the exact number of colours depends on how the map is
    // rendered: 32 cells must show more than the 2 undivided faces.
    EXPECT_GT(colori(4), colori(1));
}

TEST(StampaDiagrammiOpzioni, BandaESfumaturaDiUnValore)
{
    // v, colours, shades -> band, shade over [0, 10] (hand values).
    struct TCaso {
        // The band is the whole part of v / (10 / nc), kept within 0 and nc - 1. The rest of the
        // band is split into ns + 1 equal steps, so the shade runs from 0 to ns.
        double v;
        int nc, ns, banda, sfumatura;
    };
    // For 3.7 with 10 colours and 3 shades, the band is 3 and 0.7 * 4 = 2.8 gives shade 2. For 4.9
    // with 4 colours and 4 shades, 4.9 / 2.5 = 1.96 gives band 1 and 0.96 * 5 = 4.8 shade 4. The
    // upper end 10 stays in the last band, 9, and -5 in band 0.
    for (const auto& c : {TCaso{0.0, 10, 0, 0, 0}, {10.0, 10, 0, 9, 0}, {3.7, 10, 0, 3, 0}, {3.7, 10, 3, 3, 2},
                          {3.1, 10, 3, 3, 0}, {3.99, 10, 3, 3, 3}, {-5.0, 4, 1, 0, 0}, {7.6, 4, 1, 3, 0},
                          {4.9, 4, 4, 1, 4}}) {
        const auto l = LivelloMappaPiastraStampa(c.v, 0, 10, c.nc, c.ns);
        EXPECT_EQ(l.Banda, c.banda) << c.v << " " << c.nc << " " << c.ns;
        EXPECT_EQ(l.Sfumatura, c.sfumatura) << c.v << " " << c.nc << " " << c.ns;
    }
    // A constant field: the middle band; a NaN never leaves the bands.
    EXPECT_EQ(LivelloMappaPiastraStampa(3, 3, 3, 10, 2).Banda, 5);
    // NaN compares false with both limits, so clamping alone would not catch it, and converting it
    // to an integer is undefined; it gets the middle band too, 10 / 2 = 5.
    EXPECT_EQ(LivelloMappaPiastraStampa(std::nan(""), 0, 10, 10, 2).Banda, 5);
}

TEST(StampaDiagrammiOpzioni, ElementiDeiRecordDiVerifica)
{
    auto e = esempio_test::EsempioCondiviso("stampa_diagrammi_elementi", true);
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    ASSERT_TRUE(sef);
    // Sets the base name of the check files, so it comes before they are looked for or written.
    checkdata::ImpostaNomeFileTmp(e->Base);
    // No check file: no element.
    EXPECT_TRUE(ElementiStampaDiagrammi(*sef, e->Modello).empty());
    ASSERT_GE(sef->NumAste, 1);
    // Members are numbered from 1. Taking the model number from a solver member guarantees that
    // the span below has at least one to draw.
    const int membro = sef->Aste[1].AstaModello;
    ASSERT_GE(e->Modello.Muri.getNumElemsGlob(), 1);
    ASSERT_GE(e->Modello.SolaiPlatee.getNumElemsGlob(), 1);
    int pianoMuro = 0;
    // Finds the first storey with a wall. The search has no upper limit and relies on the
    // assertion above that the model has one; the raft's search below does the same.
    while (e->Modello.Muri.numElementi(pianoMuro) == 0)
        ++pianoMuro;
    const int muro = e->Modello.Muri.getIdGlobale(pianoMuro, 1);
    int pianoPlatea = 0;
    while (e->Modello.SolaiPlatee.numElementi(pianoPlatea) == 0)
        ++pianoPlatea;
    // The file is opened, written at record 0 and closed before the elements are read, as for the
    // walls below.
    checkdata::TCampata::FileApri(true);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Piano = 1;
        c->AndaturaV = checkdata::TC_Spezzata;
        c->Aste.SettaLen(2);
        c->Aste.Id[1].Glob = membro;
        c->Aste.Id[2].Glob = 999999; // unknown to the model: left out
        c->FileWrite(0);
    }
    checkdata::TCampata::FileChiudi();
    checkdata::TParete::FileApri(true);
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Piano = 1;
        p->Elem.SettaLen(1);
        p->Elem.Id[1].Glob = muro;
        p->FileWrite(0);
    }
    checkdata::TParete::FileChiudi();
    {
        using P = checkdata::TPLatea;
        // The raft record is built as raw bytes: P::Piano and P::NumPla serve as offsets into a
        // zeroed buffer of the record's size. The storey takes one byte; the number is copied with
        // memcpy, which needs no alignment.
        std::vector<char> b(sizeof(P), 0);
        b[P::Piano] = static_cast<char>(pianoPlatea);
        const int32_t num = 1;
        std::memcpy(b.data() + P::NumPla, &num, sizeof num);
        // The stream closes with this block, so its bytes are in the file before the elements are
        // read.
        std::ofstream f(checkdata::NomeFileLavoro(".Platee"), std::ios::binary);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
        // A record cut short at the end is no record.
        f.write(b.data(), 100);
    }
    const auto el = ElementiStampaDiagrammi(*sef, e->Modello);
    // Three records give three elements, in the order spans, walls, rafts; the cut raft record
    // adds none. The checks below index the list, so a wrong size stops the test here.
    ASSERT_EQ(el.size(), 3u);
    EXPECT_EQ(el[0].Famiglia, TFamigliaElementoStampa::Campata);
    EXPECT_TRUE(el[0].Spezzata);
    // The unknown number stays in the list of model members; it is only the solver members below
    // that it adds nothing to.
    EXPECT_EQ(el[0].Membrature, (std::vector<int>{membro, 999999}));
    EXPECT_EQ(el[0].AsteSolutore, AsteSolutoreMembratura(*sef, membro));
    EXPECT_FALSE(el[0].AsteSolutore.empty());
    EXPECT_EQ(el[1].Famiglia, TFamigliaElementoStampa::Parete);
    ASSERT_EQ(el[1].GruppiSolutore.size(), 1u);
    // GruppiSolutore holds positions in sef->Piastre, so the group is looked up there to compare
    // its model number and its type, 1 for the wall and 2 for the raft.
    EXPECT_EQ(sef->Piastre[static_cast<std::size_t>(el[1].GruppiSolutore[0])].NumeroGlobale, muro);
    EXPECT_EQ(sef->Piastre[static_cast<std::size_t>(el[1].GruppiSolutore[0])].Tipo, 1);
    EXPECT_EQ(el[2].Famiglia, TFamigliaElementoStampa::Platea);
    ASSERT_EQ(el[2].GruppiSolutore.size(), 1u);
    EXPECT_EQ(sef->Piastre[static_cast<std::size_t>(el[2].GruppiSolutore[0])].Tipo, 2);

    // The window in element order: the span's diagram, then one map of the
    // wall and one of the raft, under the first condition.
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    // One component each, as before the components were chosen one by one.
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2);
    // With a single component ticked for members and one for plates, each element gives one
    // drawing; further ticks would raise the count checked below.
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);
    f.Genera();
    std::size_t n = 0;
    // Drawings are summed over the sheets, so the result doesn't depend on how many fit on one.
    for (const auto& foglio : f.Impaginazione().Fogli)
        n += foglio.size();
    EXPECT_EQ(n, 3u);
    // Pictures are saved only on request and after the checks, so the options changed for them
    // can't alter a result.
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.Parete_NumSfumature->setValue(3);
        f.Parete_GeneraIsolinee->setCurrentIndex(0);
        f.Parete_DisegnaLegenda->setChecked(true);
        f.MappaPlatea.GeneraIsolinee->setCurrentIndex(0);
        f.MappaPlatea.NumDivisioniMesh->setValue(4);
        // The layout is generated again because the options have changed since the first one.
        f.Genera();
        f.ImmagineFoglio(1, 100).save(QString::fromStdString((fs::path(d) / "stampa_elementi_foglio1.png").string()));
        f.resize(1300, 900);
        f.show();
        f.grab().save(QString::fromStdString((fs::path(d) / "stampa_elementi_finestra.png").string()));
    }
    // Removed so that a later reading under the same base name doesn't find these records.
    for (const char* s : {".Campate", ".Pareti", ".Platee"})
        fs::remove(checkdata::NomeFileLavoro(s));
}
