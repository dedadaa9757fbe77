// Balcony schemes in a DXF drawing, read back and audited by ezdxf.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CartellaLavoro.h"
#include "EsecuzioneEsterna.h"
#include "checkdata/drawing/UDisegnoBalconi.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace checkdata;

namespace balconi_prova {

TSchemaBalcone Schema()
{
    TSchemaBalcone s;
    s.NumSchema = 3;
    s.NumApp = 12;
    s.Piano = 2;
    s.NumAppIndVer = 12;
    s.TipoSolaio = 0;
    s.LivelloP = 300;
    s.LivelloT = 296;
    s.Lc = 150;
    s.bs = 30;
    s.hs = 50;
    s.ts = 24;
    s.tt = 16;
    s.Cop = 3;
    s.LivelloStampato = 300;
    s.NumArmTras = 5;
    s.FiArmTras = 8;
    s.Superiori = {6, 12, 0};
    s.Inferiori = {3, 10, 60};
    return s;
}

const char* Audit = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("errori", len(a.errors))
msp = doc.modelspace()
for e in msp.query("TEXT"): print("t", e.dxf.text, e.dxf.layer)
for e in msp.query("INSERT"): print("i", e.dxf.name)
for b in doc.blocks:
    if b.name.startswith("BalT"):
        print("b", b.name, len([x for x in b if x.dxftype() == "TEXT"]), len([x for x in b if x.dxftype() == "DIMENSION"]))
print("n", len(msp))
)";

class DisegnoBalconi : public CartellaLavoro {
protected:
    std::string Leggi(vantor::TDXFReaderD& d, const std::string& nome)
    {
        const auto f = dir_ / nome;
        EXPECT_TRUE(d.WriteDXF(f.string(), false, 4, 2000)) << d.UltimoErrore();
        const auto script = dir_ / "audit.py";
        std::ofstream(script) << Audit;
        return EseguiComando(PythonCon("ezdxf") + " " + script.string() + " " + f.string());
    }
};

TEST_F(DisegnoBalconi, SchemaConCornicePulitoPerEzdxf)
{
    if (PythonCon("ezdxf").empty()) {
        GTEST_SKIP() << "ezdxf non disponibile";
    }
    vantor::TDXFReaderD d;
    d.NewDrawing();
    double w = -1, h = -1;
    DisegnaSchemaBalcone(d, Schema(), {}, 0, 0, w, h);
    EXPECT_DOUBLE_EQ(w, 30 + 150 + 40);
    // Three support depths, the title band 30, 70 from its line to the
    // slab's top (the span's dimension, then the top bars' label under its
    // line), 60 under.
    EXPECT_DOUBLE_EQ(h, 3 * 50 + 30 + 70 + 60);
    const std::string out = Leggi(d, "schema.dxf");
    EXPECT_NE(out.find("errori 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("t Schema Bal3 TITOLI\n"), std::string::npos) << out;
    EXPECT_NE(out.find("t T12 TESTI\n"), std::string::npos);
    EXPECT_NE(out.find("t Q=300 TESTI\n"), std::string::npos);
    EXPECT_NE(out.find("t Arm.Trasv.5Ø8/ml BALCONI_FERRI\n"), std::string::npos);
    EXPECT_NE(out.find("t 3Ø10 L=60 BALCONI_FERRI\n"), std::string::npos);
    // No line through a text (tests/support/linee_sui_testi.py; the
    // dimensions' own lines are on their layer, "Quote"): the bottom bars'
    // "3Ø10 L=60" lay across the support's outline and axis, the top bar's
    // legs "44" and "12" on the support's back face and the slab's top.
    int codice = -1;
    const std::string incroci =
        controllo_dxf::LineeSuiTesti({dir_ / "schema.dxf"}, "TRAVETTI,ASSI,TABELLA,Quote,QUOTE_FERRI", codice);
    if (!controllo_dxf::StrumentoMancante().empty()) {
        GTEST_SKIP() << controllo_dxf::StrumentoMancante();
    }
    EXPECT_EQ(codice, 0) << incroci;
    EXPECT_NE(incroci.find("@@totale 0\n"), std::string::npos) << incroci;
    // The top bars' "6Ø12 L=213" keeps a quarter of its height clear of the
    // span dimension's lines (its box grown by that): it stood 1 under the
    // dimension line.
    const std::string quota =
        controllo_dxf::LineeSuiTesti({dir_ / "schema.dxf"}, "*", codice, -0.25, "BALCONI_FERRI", true);
    EXPECT_EQ(codice, 0) << quota;
    EXPECT_NE(quota.find("@@totale 0\n"), std::string::npos) << quota;
}

TEST_F(DisegnoBalconi, BlocchiConNomiUniciESoloFerri)
{
    if (PythonCon("ezdxf").empty()) {
        GTEST_SKIP() << "ezdxf non disponibile";
    }
    vantor::TDXFReaderD d;
    d.NewDrawing();
    double w, h;
    TOpzioniSchemaBalcone o;
    o.Blocco = true;
    DisegnaSchemaBalcone(d, Schema(), o, 0, 0, w, h);
    DisegnaSchemaBalcone(d, Schema(), o, w + 10, 0, w, h);
    const std::string out = Leggi(d, "blocchi.dxf");
    EXPECT_NE(out.find("errori 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("i BalT12P2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("i BalT12P2_1\n"), std::string::npos);
    EXPECT_NE(out.find("b BalT12P2_1 "), std::string::npos);
    EXPECT_NE(out.find("n 2\n"), std::string::npos); // only the two inserts in model space

    vantor::TDXFReaderD f;
    f.NewDrawing();
    TOpzioniSchemaBalcone so;
    so.SoloFerri = true;
    DisegnaSchemaBalcone(f, Schema(), so, 0, 0, w, h);
    const std::string o2 = Leggi(f, "soloferri.dxf");
    EXPECT_NE(o2.find("errori 0\n"), std::string::npos) << o2;
    EXPECT_EQ(o2.find("Schema Bal"), std::string::npos);
    EXPECT_EQ(o2.find("t T12"), std::string::npos);
    EXPECT_NE(o2.find("t 6Ø12"), std::string::npos);
}

// The scheme's layers are the drawing-layer table's, with its names,
// colours and weights (typed from the table: TRAVETTI 7 0.35 mm, TABELLA 7,
// TITOLI 7, TESTI 7, BALCONI_FERRI 13 0.4, Quote 7 0.05, ASSI 7, QUOTE_FERRI
// 7 0.05; the file holds the weights in hundredths, 0 as the default -3).
TEST_F(DisegnoBalconi, LivelliDellaTabellaDeiLivelli)
{
    vantor::TDXFReaderD d;
    d.NewDrawing();
    double w, h;
    DisegnaSchemaBalcone(d, Schema(), {}, 0, 0, w, h);
    const auto f = dir_ / "livelli.dxf";
    ASSERT_TRUE(d.WriteDXF(f.string(), false, 4, 2000)) << d.UltimoErrore();
    const auto atteso = dir_ / "livelli.json";
    std::ofstream(atteso) << R"({"layers": {
 "TRAVETTI": {"colore": 7, "peso": 35}, "TABELLA": {"colore": 7, "peso": -3}, "TITOLI": {"colore": 7, "peso": -3},
 "TESTI": {"colore": 7, "peso": -3}, "BALCONI_FERRI": {"colore": 13, "peso": 40}, "Quote": {"colore": 7, "peso": 5},
 "ASSI": {"colore": 7, "peso": -3}, "QUOTE_FERRI": {"colore": 7, "peso": 5}},
 "conteggi": {"Quote": {"DIMENSION": 1}}, "header": {"$DIMSCALE": 1.0}})";
    const auto esito = controllo_dxf::Controlla(f, atteso);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
    std::ifstream j(esito.json);
    std::stringstream ss;
    ss << j.rdbuf();
    // No layer of the scheme's old names.
    for (const char* vecchio : {"\"TRAVI\"", "\"QUOTE\"", "\"FERRI_QUOTATI\""})
        EXPECT_EQ(ss.str().find(vecchio), std::string::npos) << vecchio;
}

} // namespace balconi_prova
