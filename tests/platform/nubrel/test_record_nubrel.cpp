#include <gtest/gtest.h>

#include <functional>

#include "platform/nubrel/Azvento_struttdati.h"
#include "platform/nubrel/Carneve_struttdati.h"

#include "platform/nubrel/Inputmovra_deftipi.h"

using namespace nubrel;
using vantor2::DaImmagine;
using vantor2::ImmagineDi;
using vantor2::VerificaLayout;

TEST(RecordModello, DimensioniESovrapposizioni)
{
    struct Caso { const char* nome; std::size_t dim, atteso; std::string layout; };
    const Caso casi[] = {
        {"TAstaMovra", TAstaMovra::Dimensione, 1747, VerificaLayout<TAstaMovra>()},
        {"TMur", TMur::Dimensione, 8839, VerificaLayout<TMur>()},
        {"TSol", TSol::Dimensione, 8988, VerificaLayout<TSol>()},
        {"TFerriAsta", TFerriAsta::Dimensione, 26260, VerificaLayout<TFerriAsta>()},
        {"TDatiCalcoloQ", TDatiCalcoloQ::Dimensione, 36, VerificaLayout<TDatiCalcoloQ>()},
        {"TSolaiATrContAppoggio", TSolaiATrContAppoggio::Dimensione, 560, VerificaLayout<TSolaiATrContAppoggio>()},
        {"TSolaiATrContSbalzo", TSolaiATrContSbalzo::Dimensione, 44, VerificaLayout<TSolaiATrContSbalzo>()},
        {"TSolaiATrCont", TSolaiATrCont::Dimensione, 17012, VerificaLayout<TSolaiATrCont>()},
        {"TSolaio", TSolaio::Dimensione, 426, VerificaLayout<TSolaio>()},
        {"TTipoSolaio", TTipoSolaio::Dimensione, 1434, VerificaLayout<TTipoSolaio>()},
        {"TTipoTamponamento", TTipoTamponamento::Dimensione, 990, VerificaLayout<TTipoTamponamento>()},
        {"TTipoREP_BEAM", TTipoREP_BEAM::Dimensione, 1174, VerificaLayout<TTipoREP_BEAM>()},
        {"TNodo", TNodo::Dimensione, 400, VerificaLayout<TNodo>()},
        {"TCarico", TCarico::Dimensione, 2964, VerificaLayout<TCarico>()},
        {"TPilastro", TPilastro::Dimensione, 24, VerificaLayout<TPilastro>()},
        {"TVento", TVento::Dimensione, 1656, VerificaLayout<TVento>()},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.dim, c.atteso) << c.nome;
        EXPECT_EQ(c.layout, "") << c.nome;
    }
    EXPECT_EQ(sizeof(TLatoSbalzo), 1u);
    EXPECT_EQ(sizeof(TEsitoCalcolo), 1u);
    EXPECT_EQ(sizeof(TTipoAnalisi), 1u);
}

TEST(RecordModello, OffsetAsta)
{
    TAstaMovra a;
    a.Filo1 = 0x01020304; a.Piano1 = 7; a.Filo2 = 42; a.Piano2 = 8; a.TipoAsta = TTipoAsta::Asta3DVerticale;
    a.Fragile = 1; a.IdFrp = 99; a.Sezione = -3;
    a.CarUtenteFin[20].Qt = 5.5f;
    const auto i = ImmagineDi(a);
    EXPECT_EQ(i.Get<int32_t>(0), 0x01020304);
    EXPECT_EQ(i.Get<uint8_t>(4), 7);
    EXPECT_EQ(i.Get<int32_t>(5), 42);
    EXPECT_EQ(i.Get<uint8_t>(9), 8);
    EXPECT_EQ(i.Get<uint8_t>(10), 3);
    EXPECT_EQ(i.Get<uint8_t>(1520), 1);
    EXPECT_EQ(i.Get<int32_t>(1632), 99);
    EXPECT_FLOAT_EQ(i.Get<float>(580 + 28 * 19 + 24), 5.5f);
    EXPECT_EQ(DaImmagine<TAstaMovra>(i), a);
}

TEST(RecordModello, OffsetMuroSolaioNodo)
{
    TMur m;
    m.Filo1 = 3; m.Filo2 = 6; m.X1 = 1; m.Y1 = 2; m.X2 = 3; m.Y2 = 4; m.Spessore = 30; m.CodiceGruppo = -2;
    m.Fori[100].H = 210;
    const auto im = ImmagineDi(m);
    EXPECT_EQ(im.Get<int32_t>(4), 3);
    EXPECT_EQ(im.Get<int32_t>(8), 6);
    EXPECT_FLOAT_EQ(im.Get<float>(18), 1);
    EXPECT_FLOAT_EQ(im.Get<float>(22), 2);
    EXPECT_FLOAT_EQ(im.Get<float>(30), 3);
    EXPECT_FLOAT_EQ(im.Get<float>(34), 4);
    EXPECT_EQ(im.Get<int16_t>(65), -2);
    EXPECT_FLOAT_EQ(im.Get<float>(82), 30);
    EXPECT_EQ(DaImmagine<TMur>(im), m);

    TSol s;
    s.NumVertici = 30; s.Vertici[1] = 11; s.Vertici[30] = 300; s.CodiceGruppo = 7;
    const auto is = ImmagineDi(s);
    EXPECT_EQ(is.Get<int16_t>(0), 30);
    EXPECT_EQ(is.Get<int16_t>(2), 11);
    EXPECT_EQ(is.Get<int16_t>(60), 300);
    EXPECT_EQ(is.Get<int16_t>(65), 7);
    EXPECT_EQ(DaImmagine<TSol>(is), s);

    TNodo n;
    n.TipoPlinto = 12345;
    EXPECT_EQ(ImmagineDi(n).Get<int32_t>(13), 12345);

    TPilastro p;
    p.Sezione = 4; p.Altezza = 320;
    const auto ip = ImmagineDi(p);
    EXPECT_EQ(ip.Get<int16_t>(0), 4);
    EXPECT_FLOAT_EQ(ip.Get<float>(2), 320);
}

TEST(RecordModello, OffsetFerriSolaiCarichiTipi)
{
    TFerriAsta f;
    f.Gruppi[3].NumBarre = 100;
    f.Gruppi[3].Barre[100] = {1.5f, 2.5f, 20};
    f.Gruppi[10].NumBarre = 2;
    const auto i = ImmagineDi(f);
    const std::size_t g3 = 214 + 2105 * 2;
    EXPECT_EQ(i.Get<uint8_t>(g3), 100);
    EXPECT_FLOAT_EQ(i.Get<float>(g3 + 1 + 9 * 99), 1.5f);
    EXPECT_FLOAT_EQ(i.Get<float>(g3 + 1 + 9 * 99 + 4), 2.5f);
    EXPECT_EQ(i.Get<uint8_t>(g3 + 1 + 9 * 99 + 8), 20);
    EXPECT_EQ(i.Get<uint8_t>(214 + 2105 * 9), 2);
    EXPECT_EQ(DaImmagine<TFerriAsta>(i), f);

    TSolaiATrContAppoggio a;
    a.X = 1; a.Y = 2; a.Z = 3; a.G1Sx = 4; a.G1Dx = 5; a.G2Sx = 6; a.G2Dx = 7; a.QSx = 8; a.QDx = 9;
    const auto ia = ImmagineDi(a);
    const std::size_t off[] = {4, 8, 12, 28, 32, 36, 40, 44, 48};
    for (int k = 0; k < 9; ++k)
        EXPECT_FLOAT_EQ(ia.Get<float>(off[k]), static_cast<float>(k + 1));
    TSolaiATrContSbalzo sb;
    sb.Esiste = 1;
    EXPECT_EQ(ImmagineDi(sb).Get<uint8_t>(0), 1);

    TTipoSolaio t;
    t.Solaio.Tipo = 13; t.Consolidamento = 4;
    const auto it = ImmagineDi(t);
    EXPECT_EQ(it.Get<uint8_t>(8 + 25), 13);
    EXPECT_EQ(it.Get<uint8_t>(438), 4);

    TCarico c;
    c.Filo1 = 5; c.Filo2 = 6; c.LatoDx.Sporto1 = 120; c.LatoDx.TipoSolaio = 2; c.LatoSx.Sporto2 = 80; c.LatoSx.TipoSolaio = 3;
    const auto ic = ImmagineDi(c);
    EXPECT_EQ(ic.Get<int32_t>(0), 5);
    EXPECT_EQ(ic.Get<int32_t>(4), 6);
    EXPECT_EQ(ic.Get<int16_t>(1486), 120);
    EXPECT_EQ(ic.Get<uint8_t>(1486 + 38), 2);
    EXPECT_EQ(ic.Get<int16_t>(2225 + 2), 80);
    EXPECT_EQ(ic.Get<uint8_t>(2225 + 38), 3);

    TTipoTamponamento tt;
    tt.ClasseMalta = 7; tt.TipologiaGenerica = 2;
    EXPECT_EQ(ImmagineDi(tt).Get<int32_t>(670), 7);
    EXPECT_EQ(ImmagineDi(tt).Get<uint8_t>(784), 2);
    TTipoREP_BEAM r;
    r.Tipo = 3; r.NumMatCls = 2;
    EXPECT_EQ(ImmagineDi(r).Get<uint8_t>(265), 3);
    EXPECT_EQ(ImmagineDi(r).Get<uint8_t>(267), 2);

    TRecordFrp frp;
    frp.Imposta(1, 2, 5, 3, 2);
    EXPECT_EQ(frp.Byte.Get<uint8_t>(6), 5);
    EXPECT_EQ(frp.Byte.Get<uint8_t>(1454), 2);
}

TEST(RecordModello, InfoModifica)
{
    EXPECT_EQ(GetEventoModifica_Info(33, 14, {6}), 14 + 256 * 33 + 65536 * 64);
    EXPECT_EQ(GetEventoModifica_Info(12, 4, {0}), 4 + 256 * 12 + 65536);
    EXPECT_THROW(GetEventoModifica_Info(256, 0), vantor::ERangeError);
    EXPECT_THROW(GetEventoModifica_Info(1, 0, {8}), vantor::ERangeError);
}

TEST(RecordModello, NeveEConversione)
{
    EXPECT_EQ(TNeve::Dimensione, 108u);
    EXPECT_EQ(TNeveOld::Dimensione, 96u);
    EXPECT_EQ(VerificaLayout<TNeve>(), "");
    TNeve n;
    // A new record: code 2008, zone not chosen, exposure normal, 50 years.
    EXPECT_EQ(n.Normativa, 3);
    EXPECT_EQ(n.Zona, -1);
    EXPECT_EQ(n.Esposizione, 2);
    EXPECT_EQ(n.PeriodoRitorno, 50);
    EXPECT_FLOAT_EQ(n.CoeffTermico, 1.0f);
    n.Quota = 700; n.Ris[6] = 7; n.TipoCoperturaNTC = 4; n.HParapetto = 90; n.Ls = 2.5f; n.NeveImpedita = 1; n.Coda[14] = 9;
    const auto i = ImmagineDi(n);
    EXPECT_EQ(i.Get<int32_t>(4), -1);
    EXPECT_FLOAT_EQ(i.Get<float>(16), 700);
    EXPECT_FLOAT_EQ(i.Get<float>(68), 7);
    EXPECT_EQ(i.Get<uint8_t>(72), 3);
    EXPECT_EQ(i.Get<uint8_t>(74), 4);
    EXPECT_FLOAT_EQ(i.Get<float>(80), 90);
    EXPECT_EQ(i.Get<int32_t>(84), 50);
    EXPECT_FLOAT_EQ(i.Get<float>(88), 2.5f);
    EXPECT_EQ(i.Get<uint8_t>(92), 1);
    EXPECT_EQ(i.Get<uint8_t>(107), 9);
    EXPECT_EQ(DaImmagine<TNeve>(i), n);

    TNeveOld v;
    v.Byte.Set<int32_t>(4, 2);
    v.Byte.Set<float>(16, 350.0f);
    v.setPeriodoRitorno(200);
    v.Byte.Set<uint8_t>(92, 0xFF); // whatever the older record held past the return period
    const TNeve c = convertiArchivioNeve(v);
    EXPECT_EQ(c.Zona, 2);
    EXPECT_FLOAT_EQ(c.Quota, 350);
    EXPECT_EQ(c.PeriodoRitorno, 200);
    EXPECT_EQ(c.Ls, 0.0f);
    EXPECT_EQ(c.NeveImpedita, 0);
}

TEST(RecordModello, DatiPilastroComposto)
{
    EXPECT_EQ(TEventoGetDatiPilComp_Info::Dimensione, 36u);
    EXPECT_EQ(VerificaLayout<TEventoGetDatiPilComp_Info>(), "");
    TEventoGetDatiPilComp_Info d;
    d.SpessoreMinimo = 4; d.PassoSpessore = 1; d.q = 3.9f; d.Diametro = 40; d.PesoAcciaio = 7850; d.Forma = 'R'; d.MantieniMinimo = 1;
    const auto i = ImmagineDi(d);
    EXPECT_EQ(i.Get<uint8_t>(0), 4);
    EXPECT_EQ(i.Get<uint8_t>(2), 1);
    EXPECT_FLOAT_EQ(i.Get<float>(4), 3.9f);
    EXPECT_FLOAT_EQ(i.Get<float>(16), 40);
    EXPECT_FLOAT_EQ(i.Get<float>(28), 7850);
    EXPECT_EQ(i.Get<uint16_t>(32), 'R');
    EXPECT_EQ(i.Get<uint8_t>(35), 1);
}

TEST(RecordModello, LimitiTravatura)
{
    TTRV_Dati t;
    t.Nodi.resize(3);
    t.Aste = {{1, 0, 1}, {1, 1, 2}};
    t.Appoggio1 = 0; t.Appoggio2 = 2;
    EXPECT_EQ(t.Controlla(), "");
    struct Caso { std::function<void(TTRV_Dati&)> guasto; const char* testo; };
    const Caso casi[] = {
        {[](TTRV_Dati& x) { x.Aste.resize(251, {1, 0, 1}); }, "più di 250 aste"},
        {[](TTRV_Dati& x) { x.Nodi.resize(151); }, "più di 150 nodi"},
        {[](TTRV_Dati& x) { x.Appoggio2 = 3; }, "Appoggio"},
        {[](TTRV_Dati& x) { x.Appoggio1 = -2; }, "Appoggio"},
        {[](TTRV_Dati& x) { x.Aste[1].Nf = 7; }, "nodi non validi"},
        {[](TTRV_Dati& x) { x.Aste[0].Nf = 0; }, "nodi non validi"},
    };
    for (const auto& c : casi) {
        TTRV_Dati x = t;
        c.guasto(x);
        EXPECT_NE(x.Controlla().find(c.testo), std::string::npos) << c.testo;
    }
}
