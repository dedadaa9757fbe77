// Records of the solver package: fixed sizes and the list helpers.
#include <cstddef>

#include <gtest/gtest.h>

#include "platform/corlin/Pga_strutturedati.h"
#include "platform/corlin/Sef_immagini.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

TEST(Record, DimensioniFisse)
{
    const struct {
        const char* nome;
        std::size_t dim, attesa;
    } casi[] = {
        {"TSefAzione", sizeof(TSefAzione), 5},
        {"TSefCarico", sizeof(TSefCarico), 64},
        {"TGradoVincIntSef", sizeof(TGradoVincIntSef), 96},
        {"TSollAsta", sizeof(TSollAsta), 72},
        {"TSollConciAsta", sizeof(TSollConciAsta), 1440},
        {"TInviluppoDiagAsta", sizeof(TInviluppoDiagAsta), 3360},
        {"TDatiComb", sizeof(TDatiComb), 3840000},
        {"TCoeffVer", sizeof(TCoeffVer), 44160},
        {"TNomeUtente", sizeof(TNomeUtente), 260},
        {"TVetDatiDestUso", sizeof(TVetDatiDestUso), 2080},
        {"TPGA_DatiInput", sizeof(TPGA_DatiInput), 1568},
        {"TPGALamda", sizeof(TPGALamda), 48},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.dim, c.attesa) << c.nome;
    EXPECT_EQ(offsetof(TPGA_DatiInput, VitaNominale), 1565u);
    EXPECT_EQ(offsetof(TInviluppoDiagAsta, Max), 1680u);
}

TEST(Record, InizializzazioneEListePerCondizione)
{
    TSefInput s;
    s.NumNodi = 9;
    initZeroSefInput(4, 1, 0, 3, 0, 2, nullptr, nullptr, s, false);
    EXPECT_EQ(s.NumNodi, 4);
    EXPECT_EQ(s.Nodi.size(), 5u);
    EXPECT_EQ(s.Aste.size(), 4u);
    EXPECT_EQ(s.Master.size(), 3u);
    EXPECT_EQ(s.Sezioni.size(), 2u);
    EXPECT_EQ(s.Azioni.size(), 1u);
    TSefInput errato;
    EXPECT_THROW(initZeroSefInput(-1, 1, 0, 3, 0, 0, nullptr, nullptr, errato, false), vantor::ERangeError);

    s.Azioni.resize(4);
    TVetSefPunto3D v(7, TSefPunto3D{1, 2, 3});
    SetLengthZero(v, s);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3].Z, 0.0);

    // Copy that resizes every per-condition list to the conditions.
    s.Nodi[1].Forze.resize(1);
    s.Aste[2].CarichiGlobali.resize(9);
    TSefInput c;
    copiaSefInput_ridimensionaVettoriCarichi(s, c);
    EXPECT_EQ(c.Nodi[1].Forze.size(), 4u);
    EXPECT_EQ(c.Nodi[1].Spostamenti.size(), 4u);
    EXPECT_EQ(c.Aste[2].CarichiGlobali.size(), 4u);
    EXPECT_EQ(c.Aste[2].RigFes.size(), 4u);
}

TEST(Record, NomiDelleCondizioni)
{
    TPlot3DDatiGr p;
    initZeroDatiPlot(3, 0, p);
    addAzione("Permanenti non strutturali", false, p); // 26 characters
    addAzione("Sovraccarico è più", true, p);          // accented letters count once
    ASSERT_EQ(p.Azioni.size(), 3u);
    EXPECT_EQ(p.Azioni[1].Descrizione, "Permanenti non strut");
    EXPECT_EQ(p.Azioni[2].Descrizione, "Sovraccarico è più");
    EXPECT_TRUE(p.Azioni[2].Visibile);
    for (int i = 0; i < 58; ++i)
        addAzione("x", false, p);
    EXPECT_THROW(addAzione("troppe", false, p), vantor::ERangeError);
}

TEST(Record, VincoloInternoEInsiemeDiDefault)
{
    TGradoVincIntSef v;
    v.Ini(4) = 0; // in-plane bending rotation at the start: entry 9 of 12
    EXPECT_EQ(v.V[8], 0.0);
    v.Fin(4) = 0;
    EXPECT_EQ(v.V[9], 0.0);
    EXPECT_EQ(getParamRigFesDefault().F, (std::array<double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(DescrTipoVerifica(TV_SLE_QuasiPermanente), "Sle quasi permanenti");
    EXPECT_THROW(DescrTipoVerifica(12), vantor::ERangeError);
}

} // namespace
} // namespace corlin

namespace corlin {
namespace {

// The floor module writes nodes, the section and members by offset: the
// named fields it means must sit at those offsets.
TEST(Record, OffsetDelModuloSolai)
{
    TSefNodo n;
    n.X = 12.5;
    n.Z = 3.25;
    n.NodoModello = 7;
    n.Vincoli = {1, 0, 1, 0, 1, 0};
    n.Molle[4] = 5e6;
    n.Forze.resize(4);
    n.Master = 3;
    n.BloccoCoeff.assign(DimBloccoCoeffPiano, 0.5f);
    const auto in = ImmagineNodo(n);
    EXPECT_EQ(in.Dimensione, 4967u);
    EXPECT_EQ(in.Get<double>(0), 12.5);
    EXPECT_EQ(in.Get<double>(16), 3.25);
    EXPECT_EQ(in.Get<int32_t>(36), 7);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(in.Get<int32_t>(40 + 4 * static_cast<std::size_t>(k)), n.Vincoli[static_cast<std::size_t>(k)]);
    EXPECT_EQ(in.Get<double>(64 + 8 * 4), 5e6);
    EXPECT_EQ(in.Get<int32_t>(112), 4); // the per-condition force list
    EXPECT_EQ(in.Get<int32_t>(156), 3);
    EXPECT_EQ(in.Get<float>(4967 - 4), 0.5f); // the coefficient block ends the record

    TSefSezione s;
    s.E = 300000;
    s.G = 125000;
    s.Peso = 0.0025;
    s.Geo[0] = 1500;
    s.Geo[2] = 112500;
    s.CodiceFondazione = 1;
    s.NumeroTipo = -4;
    const auto is = ImmagineSezione(s);
    EXPECT_EQ(is.Dimensione, 109u);
    EXPECT_EQ(is.Get<double>(0), 300000);
    EXPECT_EQ(is.Get<double>(8), 125000);
    EXPECT_EQ(is.Get<double>(16), 0.0025);
    EXPECT_EQ(is.Get<double>(24), 1500);
    EXPECT_EQ(is.Get<double>(40), 112500);
    EXPECT_EQ(is.Get<uint8_t>(104), 1);
    EXPECT_EQ(is.Get<int32_t>(105), -4);

    TSefAsta a;
    a.Tipo = 1;
    a.NodoI = 4;
    a.NodoJ = 5;
    a.Sezione = 1;
    a.AstaModello = 4;
    a.Suddivisioni = 8;
    a.J1 = 11.0;
    a.J2 = 22.0;
    a.CarichiGlobali.resize(5);
    a.CarichiLocali.resize(5);
    a.VincInt.Ini(4) = 0;
    a.VincIntFattori = true;
    const auto ia = ImmagineAsta(a);
    EXPECT_EQ(ia.Dimensione, 5250u);
    EXPECT_EQ(ia.Get<int32_t>(0), 1);
    EXPECT_EQ(ia.Get<int32_t>(4), 4);
    EXPECT_EQ(ia.Get<int32_t>(8), 5);
    EXPECT_EQ(ia.Get<int32_t>(16), 1);
    EXPECT_EQ(ia.Get<uint8_t>(20), 0);
    EXPECT_EQ(ia.Get<int32_t>(22), 4);
    EXPECT_EQ(ia.Get<uint8_t>(26), 8);
    EXPECT_EQ(ia.Get<double>(28), 11.0);
    EXPECT_EQ(ia.Get<double>(36), 22.0);
    EXPECT_EQ(ia.Get<int32_t>(44), 5);
    EXPECT_EQ(ia.Get<int32_t>(48), 5);
    EXPECT_EQ(ia.Get<double>(164 + 8 * 8), 0.0); // entry 9 of the 12 connection values
    EXPECT_EQ(ia.Get<double>(164 + 8 * 9), 1.0);
    EXPECT_EQ(ia.Get<uint8_t>(260), 1);

    TSefCarico c;
    c.Zi = -2.5;
    c.Zf = -2.5;
    const auto ic = ImmagineCarico(c);
    EXPECT_EQ(ic.Get<double>(16), -2.5);
    EXPECT_EQ(ic.Get<double>(40), -2.5);
    EXPECT_EQ(ic.Get<double>(48), 0.0);
}

} // namespace
} // namespace corlin
