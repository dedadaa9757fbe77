// The D.M. 2008 edge-thickening bars of a wall's storey, by hand
// (riferimenti/pareti_infittimento_bordi.py, D.M. 2008 §7.4.6.2.4), and
// read back by the wall sheet from the storey's base section.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"

using namespace checks;

namespace {

// Vertical row abscissas from `primo` to L - `primo`. The step is adjusted so that a whole number
// of intervals fits: Righe(310, 5, 20) gives 300 / 20 = 15 intervals, hence 16 rows at 5, 25 ...
// 305. L - 2 primo must be at least half of `passo`, because n is also the divisor.
std::vector<double> Righe(double L, double primo, double passo)
{
    const int n = static_cast<int>(std::lround((L - 2 * primo) / passo));
    std::vector<double> r;
    for (int k = 0; k <= n; ++k)
        r.push_back(primo + k * (L - 2 * primo) / n);
    return r;
}

// Input for a 30 thick storey in the critical zone of a seismic wall, with the bars requested; the
// cases below change one or two fields of a copy. Lengths are in cm, fiV in mm.
TDatiInfittimentoBordiParete Bordi(double L, int fiV, double passo)
{
    TDatiInfittimentoBordiParete d;
    d.Normativa = vantor::TNormativa::DM2008;
    d.Richiesto = true;
    d.Sismica = true;
    d.ZonaCritica = true;
    d.t = 30;
    d.L = L;
    d.FiVerticali = fiV;
    d.PosizioniVerticali = Righe(L, 5, passo);
    d.AltezzaBordi = 300;
    return d;
}

} // namespace

TEST(InfittimentoBordiParete, CasiAMano)
{
    // `sx` is expected at both ends, since the rows are symmetric about mid-length. With
    // `presente` false, diameter and left reach are checked to be zero and `passo` is not
    // compared.
    struct Caso {
        const char* nome;
        TDatiInfittimentoBordiParete d;
        bool presente;
        int fi;
        double passo, sx;
    };
    // The rows reach 80 cm from the first one and the expected development adds the two diameters:
    // 80 + (14 + 6) / 10 = 82.0, with Ø8 stirrups 82.2, with Ø12 verticals 81.8. The spacing is 8
    // x 1.4 = 11.2 cut to 10, or 8 x 1.2 = 9.6.
    auto d310 = Bordi(310, 14, 20);
    auto u8 = d310;
    u8.FiMinOrizzUtente = 8;
    auto fi12 = Bordi(310, 12, 20);
    auto fuori = d310;
    // Outside the seismic zone the user's 25 is the expected spacing, beyond the 10 cm that caps
    // the seismic cases.
    fuori.Sismica = false;
    fuori.PassoMaxOrizzUtente = 25;
    const Caso casi[] = {
        {"310x30", d310, true, 6, 10, 82.0},
        {"Ø8 dell'utente", u8, true, 8, 10, 82.2},
        {"verticali Ø12", fi12, true, 6, 9.6, 81.8},
        {"fuori zona sismica", fuori, true, 6, 25, 82.0},
        {"100x30", Bordi(100, 14, 18), false, 0, 0, 0},
        {"60x30", Bordi(60, 14, 10), false, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = ProgettaInfittimentoBordi(c.d);
        // Fatal on purpose of the branch below: a wrong presence ends the test before the fields
        // of the other outcome are compared.
        ASSERT_EQ(r.Presente(), c.presente);
        if (!c.presente) {
            EXPECT_EQ(r.Diametro, 0);
            EXPECT_EQ(r.SviluppoSx, 0);
            continue;
        }
        EXPECT_TRUE(r.PresenzaSx && r.PresenzaDx);
        EXPECT_EQ(r.Diametro, c.fi);
        EXPECT_NEAR(r.Interasse, c.passo, 1e-9);
        EXPECT_NEAR(r.QuotaIniziale, c.passo / 2, 1e-9);
        EXPECT_NEAR(r.SviluppoSx, c.sx, 1e-9);
        EXPECT_NEAR(r.SviluppoDx, c.sx, 1e-9);
        EXPECT_DOUBLE_EQ(r.SviluppoVerticale, 300);
    }
    // The least length and its reach along rows 20 cm apart.
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 310), 62);
    // Rows stand at 5, 25, 45, 65, 85: the one at 65 is 60 from the first, short of 62, so the
    // reach goes on to 85, which is 80.
    EXPECT_DOUBLE_EQ(SviluppoEffettivoBordi(Righe(310, 5, 20), 62).Sx, 80);
    EXPECT_DOUBLE_EQ(SviluppoEffettivoBordi(Righe(310, 5, 20), 62).Dx, 80);
    // Not asked (another norm, or past the critical height): none.
    auto no = d310;
    no.Richiesto = false;
    EXPECT_FALSE(ProgettaInfittimentoBordi(no).Presente());
}

// The storey design lays them at the ends of its rows, writes them with the
// base section where the sheet reads them, and leaves the top's block zero.
TEST(InfittimentoBordiParete, PareteBordiProgetto)
{
    TDatiPareteCA d;
    d.L = 310;
    d.t = 30;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Normativa = vantor::TNormativa::DM2008;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    d.Altezza_Critica = 300;
    TDatiProgettoPianoPareteCA p;
    p.Sismica = true;
    p.ZonaCritica = true;
    p.FiMinV = 12;
    p.FiMaxV = 26;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    p.InfittimentoBordi = true;
    p.AltezzaBordi = 300;
    TSollSezionePareteCA base, testa;
    base.N1 = base.N2 = 100000;
    base.M = 1.0e7;
    base.V = 10000;
    // Copied once the base is filled, so the top carries the same actions at another height.
    testa = base;
    testa.z = 300;
    p.Slu = {base, testa};
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_TRUE(r.Bordi.Presente());
    // Ø6 (the norm's least) every min(8 φv, 10 cm), from half a spacing.
    EXPECT_EQ(r.Bordi.Diametro, 6);
    EXPECT_NEAR(r.Bordi.Interasse, std::min(0.8 * r.Vert.Fi, 10.0), 1e-9);
    // The 20 is provisional: the next line puts in the design's own rows, so the expected reaches
    // follow the layout it chose.
    TDatiInfittimentoBordiParete b = Bordi(310, r.Vert.Fi, 20);
    b.PosizioniVerticali = r.Vert.Posizioni;
    const auto atteso = ProgettaInfittimentoBordi(b);
    EXPECT_DOUBLE_EQ(r.Bordi.SviluppoSx, atteso.SviluppoSx);
    EXPECT_DOUBLE_EQ(r.Bordi.SviluppoDx, atteso.SviluppoDx);

    checkdata::TOutputPSCA out;
    out.DOP.resize(2);
    for (std::size_t k = 0; k < 2; ++k)
        ScriviProgettoElementoPareteCA(r, k, out.DOP[k].data());
    std::string motivo;
    // The two section records come back as one panel holding the base's values; `motivo` is
    // printed if the count is wrong.
    const auto dop = drawings::pareti::DatiOutPannelli(out, 1, motivo);
    ASSERT_EQ(dop.size(), 1u) << motivo;
    const auto& t = dop[0].ArmProg.DatiArmTrasvAggBordiParete;
    EXPECT_EQ(t.Byte_Presenza_SX, 1);
    EXPECT_EQ(t.Byte_Presenza_DX, 1);
    EXPECT_EQ(t.Diametro, r.Bordi.Diametro);
    EXPECT_EQ(t.numTonProBlocco, 0);
    // The record holds single precision, so the design's doubles are narrowed before comparing.
    EXPECT_FLOAT_EQ(t.QuotaIniziale, static_cast<float>(r.Bordi.QuotaIniziale));
    EXPECT_FLOAT_EQ(t.Interasse, static_cast<float>(r.Bordi.Interasse));
    EXPECT_FLOAT_EQ(t.SviluppoOrizzontale, static_cast<float>(r.Bordi.SviluppoSx));
    EXPECT_FLOAT_EQ(t.SviluppoOrizzontale_B_DX, static_cast<float>(r.Bordi.SviluppoDx));
    EXPECT_FLOAT_EQ(t.SviluppoVerticale, 300.0f);
    for (std::size_t i = 0; i < ElemPareteBordi::Fine; ++i)
        EXPECT_EQ(out.DOP[1].data()[ElemPareteBordi::Blocco + i], 0) << i;
    // The confined ends' ties follow the stirrups where the section keeps
    // them (the base), the horizontal bars elsewhere.
    EXPECT_FLOAT_EQ(dop[0].ArmProg.DatiArmLegature.Interax_Vert_ZonaConf, static_cast<float>(r.Bordi.Interasse));
    EXPECT_FLOAT_EQ(dop[0].ArmProg.DatiArmLegature.Interax_Vert_NOTNOTConf, static_cast<float>(r.PassoOrizz));
    EXPECT_TRUE(dop[0].Bool_Zona_Conf);
    const auto top = drawings::pareti::LeggiDatiOutPannello(out.DOP[1]);
    EXPECT_FLOAT_EQ(top.ArmProg.DatiArmLegature.Interax_Vert_ZonaConf, static_cast<float>(r.PassoOrizz));

    // Without them (D.M. 2018) the block stays zero.
    auto q = p;
    q.InfittimentoBordi = false;
    // Zeroed first, so a non-zero byte in the block can come only from the call below. Section 0
    // is written because the base is where the bars are stored when present.
    checkdata::TDatiOut_Elem e{};
    ScriviProgettoElementoPareteCA(ProgettaVerificaPianoPareteCA(d, q), 0, e.data());
    for (std::size_t i = 0; i < ElemPareteBordi::Fine; ++i)
        EXPECT_EQ(e.data()[ElemPareteBordi::Blocco + i], 0) << i;
}
