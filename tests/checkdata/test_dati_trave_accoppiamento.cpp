// Coupling-beam design input from a span, user-action codes of the floor
// module, and the title-block texts of the materials.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"

#include "../femprep/ModelloProva.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

std::unique_ptr<nubrel::TInputMovra> Modello()
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    d.Codici.Normativa = vantor::TNormativa::DM2018;
    d.Piani[1].Nome = "Primo";
    d.Azioni.NumAzioniUtente = 3;
    d.Azioni.Tipi[1] = 3, d.Azioni.DurataLegno[1] = 2;
    d.Azioni.Tipi[2] = 6, d.Azioni.DurataLegno[2] = 5;
    m->EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    m->EditorMateriali.Cls(2).Nome = "Cls esistente";
    m->EditorMateriali.Cls(2).fck = 250;
    m->EditorMateriali.AcciaioArm(1).Nome = "B450C";
    m->EditorMateriali.AcciaioArm(1).fyk = 4500;
    m->EditorMateriali.AcciaioArm(2).Nome = "Acciaio lisci";
    m->EditorMateriali.AcciaioArm(2).fyk = 2200;
    auto& s275 = m->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    s275.Nome = "S275";
    s275.fk = 2750, s275.fk2 = 4300;
    // GL24h of EN 14080: fm,k 24 N/mm², E0,mean 11500 N/mm².
    auto& gl = m->EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240, gl.E = 115000;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.D[1] = 30;
    s.D[2] = 80; // the 30 x 80 beam of the reference
    s.NumMateriale = 1;
    m->EditorTipologie.Aggiungi(s);
    return m;
}

} // namespace

TEST(TraveAccoppiamento, DatiDallaCampata)
{
    const auto m = Modello();
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    pref->Piano[1].b[0] = 7;
    pref->Piano[1].b[1] = 8;
    pref->Piano[1].b[4] = 1;
    pref->Piano[1].b[9] = 2;
    TCampata c;
    c.Piano = 1;
    c.Tipologia = 1;
    c.Luce = 200;
    c.ConIn = 30;
    c.ConFi = 40;
    c.Ni = 11;
    c.Nf = 12;
    c.Pi.Z = 320;
    const auto t = c.Mat_CA.TraAccB();
    t.SetB(TCampata_Mat_CA_Nor_TraAcc::UltimoPiano, 3);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParSx, 150.0f);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParDx, 180.0f);
    // The check's output as it writes it: singles at 40 (sin α), 48 and 60
    // (spacings), 28 and 32 (cage width and depth); the figures of the
    // 30 x 80, l = 150 beam of tests/checks/riferimenti/trave_accoppiamento.py.
    const std::size_t o = TCampata_Mat_CA_Nor_TraAcc::VerDatiOut;
    t.Set<float>(o + 40, 0.339072f);
    t.SetB(o + 53, 5);
    t.Set<float>(o + 28, 14.2f);
    t.Set<float>(o + 32, 15.0f);
    t.Set<float>(o + 48, 4.733333f);
    t.Set<float>(o + 60, 10.0f);
    const auto pf = c.Mat_CA.PreFle(0);
    pf.Set<float>(TCampataPreFleSLU::SezCLS + 44, 2.5f);
    // The first section's bars as the span check writes them
    // (checks::TArmInSezTrasv): 3Ø16 bottom, 4Ø14 top, skin bars Ø9; one
    // and two added bars at bytes 20 and 21, which are no top or bottom count.
    const std::size_t ex = TCampataPreFleSLU::SezioniEx;
    pf.SetB(ex + 20, 1);
    pf.SetB(ex + 21, 2);
    pf.SetB(ex + 22, 3);
    pf.SetB(ex + 23, 4);
    pf.SetB(ex + 26, 16);
    pf.SetB(ex + 27, 14);
    pf.SetB(ex + 60, 9);

    TDatiTraveAccoppiamento d;
    PreparaDatiCampataPerArmature(*m, *pref, c, false, d);
    EXPECT_EQ(d.UltimoPiano, 3);
    EXPECT_EQ(d.LungParSx, 150);
    EXPECT_EQ(d.LungParDx, 180);
    EXPECT_EQ(d.ValoreSezione1, 30);
    EXPECT_EQ(d.ValoreSezione2, 80); // the depth (before, D6: 0 on every rectangle)
    EXPECT_EQ(d.LuceNetta, 165); // 200 - 15 - 20
    EXPECT_EQ(d.ValoreForma, 2.5f);
    // Top Ø, bottom Ø, top count, bottom count, skin Ø (before: {16, 14, 2, 1, 9},
    // the added bars' counts and the diameters crossed).
    EXPECT_EQ(d.DisposizioneBarre, (std::array<uint8_t, 5>{14, 16, 4, 3, 9}));
    EXPECT_EQ(d.AcciaioLongitudinale.Nome, "B450C");
    EXPECT_EQ(d.AcciaioTrasversale.Nome, "Acciaio lisci");
    EXPECT_EQ(d.Calcestruzzo.Nome, "C25/30");
    EXPECT_EQ(d.Ni, 11);
    EXPECT_EQ(d.QuotaIniziale, 320);
    EXPECT_EQ(d.Normativa, vantor::TNormativa::DM2018);
    EXPECT_EQ(d.OpzionePiano1, 7);
    EXPECT_EQ(d.OpzionePiano2, 8);
    // Read as stored: before, sin α came back as the int32 1051564760.
    EXPECT_FLOAT_EQ(d.Verifica.Valore40, 0.339072f);
    EXPECT_EQ(d.Verifica.Byte52[1], 5);
    EXPECT_FLOAT_EQ(d.Verifica.Valore60, 10.0f);
    EXPECT_EQ(d.Verifica.Valori48_28_32, (std::array<float, 3>{4.733333f, 14.2f, 15.0f}));
    EXPECT_EQ(d.NomePiano, "Primo");
    PreparaDatiCampataPerArmature(*m, *pref, c, true, d);
    EXPECT_EQ(d.LuceNetta, 200);
    pref->Piano[1].b[9] = 0;
    EXPECT_THROW(PreparaDatiCampataPerArmature(*m, *pref, c, true, d), vantor::ERangeError);
}

TEST(TraveAccoppiamento, AzioniUtente)
{
    const auto m = Modello();
    const int f = m->DatiGenModello.GetNumAzioniFisse(0);
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 1, *m), 1);
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 2, *m), 14); // category 6
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 3, *m), 14); // category 0
    EXPECT_EQ(Converti_TDurataAzioneUtente_In_TIMB_DutataAz(f + 1, *m), 2);
    try {
        Converti_TDurataAzioneUtente_In_TIMB_DutataAz(f + 2, *m);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto"),
                  std::string::npos);
    }
    EXPECT_THROW(ConvertiTipoAzioneUtente(f, *m), vantor::ERangeError);
}

TEST(TraveAccoppiamento, DescrizioniMateriali)
{
    auto m = Modello();
    std::string t;
    DescrizioneCalcestruzzo(*m, 1, t);
    EXPECT_EQ(t, "C25/30");
    DescrizioneCalcestruzzo(*m, 2, t);
    EXPECT_EQ(t, "Rck Utente fck    250 [daN/cmq]");
    DescrizioneAcciaioArmatura(*m, 1, t);
    EXPECT_EQ(t, "B450C");
    DescrizioneAcciaioArmatura(*m, 2, t);
    EXPECT_EQ(t, "Acciaio lisci  fyk   2200 [daN/cmq]");
    DescrizioneAcciaioCarpenteria(*m, 1, t);
    EXPECT_EQ(t, "UNI EN 10025-2 S275");
    DescrizioneLegno(*m, 1, t);
    EXPECT_EQ(t, "UNI EN 14080 - Lamellare incollato GL24h");
    m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Norm2;
    DescrizioneLegno(*m, 1, t);
    EXPECT_EQ(t, "");
    EXPECT_THROW(DescrizioneCalcestruzzo(*m, 11, t), vantor::ERangeError);
}

namespace {

// Walls 1-2 (250 cm) and 3-4 (300 cm) in line on grid lines at x = 0, 250,
// 400, 700, a beam 2-3 between them on storey 1; `sopra` lists the walls
// of the storeys above: (wall ends, storey).
struct PareteEstremi {
    femprep_prova::TelaioProva t{3, {{0, 0}, {250, 0}, {400, 0}, {700, 0}}, 60};
    int trave = 0;
    explicit PareteEstremi(const std::vector<std::array<int, 3>>& sopra)
    {
        t.m.InserisciMuro(1, 2, 1, 30, 0, 1);
        t.m.InserisciMuro(3, 4, 1, 30, 0, 1);
        for (const auto& [f1, f2, s] : sopra)
            t.m.InserisciMuro(f1, f2, s, 30, 0, 1);
        const int n = t.m.InserisciTrave(2, 3, 1, t.tra);
        trave = t.m.GestioneAste.getIdGlobale(1, n);
    }
};

} // namespace

TEST(TraveAccoppiamento, PareteAgliEstremiNelRecordDellaCampata)
{
    // Plan lengths and top-storey rule of riferimenti/trave_accoppiamento_pareti.py.
    struct Caso {
        const char* nome;
        std::vector<std::array<int, 3>> sopra;
        bool pilastriSenzaAltezza;
        bool ultimo;
    };
    const Caso casi[] = {
        {"walls above both ends", {{1, 2, 2}, {3, 4, 2}}, false, false},
        {"no wall above", {}, false, true},
        {"a wall above one end only", {{1, 2, 2}}, false, true},
        {"walls two storeys up, past columns of no height", {{1, 2, 3}, {3, 4, 3}}, true, false},
        {"walls two storeys up, a storey of columns between", {{1, 2, 3}, {3, 4, 3}}, false, true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        PareteEstremi p(k.sopra);
        for (int f : {2, 3}) {
            auto& pil = p.t.m.Pilastri.Mut(f, 2);
            pil.Sezione = p.t.pil;
            pil.Altezza = k.pilastriSenzaAltezza ? 0 : 300;
        }
        TCampata c;
        ImpostaPareteEstremiTraveAccoppiamento(p.t.m, p.trave, c);
        const auto b = c.Mat_CA.TraAccB();
        EXPECT_FLOAT_EQ(b.Get<float>(TCampata_Mat_CA_Nor_TraAcc::LungParSx), 250);
        EXPECT_FLOAT_EQ(b.Get<float>(TCampata_Mat_CA_Nor_TraAcc::LungParDx), 300);
        EXPECT_EQ(b.Bool(TCampata_Mat_CA_Nor_TraAcc::UltimoPiano), k.ultimo);
    }
    // A beam with no wall at an end: 0 there.
    PareteEstremi p({});
    const int n = p.t.m.InserisciTrave(2, 3, 2, p.t.tra);
    const auto r = PareteEstremiTraveAccoppiamento(p.t.m, p.t.m.GestioneAste.getIdGlobale(2, n));
    EXPECT_EQ(r.LungParSx, 0);
    EXPECT_EQ(r.LungParDx, 0);
    EXPECT_TRUE(r.UltimoPiano);
}
