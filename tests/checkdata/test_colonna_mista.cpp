// Input record of the composite column check: materials, profile, length,
// bar limits and the force entries of the column's ends.
#include <gtest/gtest.h>

#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

TEST(ColonnaMista, RecordDiIngresso)
{
    TDatiColonnaMista d;
    d.Nome = "7 - Piano terra con un nome lungo oltre trenta";
    d.Codice = CodiceNormaColonnaMista(vantor::TNormativa::DM2018);
    d.SezioneComposta = true;
    d.Acciaio = Def_Steel(32, "S355", 210000, 7850, 510, 355);
    d.Barre = Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls c;
    c.Nome = "C25/30";
    c.fck = 250, c.fcd = 141.7f, c.fctm = 25.6f, c.Ec = 314758, c.GammaMc = 1.5f, c.epsCu = 3.5f;
    d.Cls = DefCls_Movra(c);
    EXPECT_FLOAT_EQ(d.Cls.fck, 25.0f);
    d.Profilo = "HE 200 B";
    d.LuceCm = 312.46f;
    d.q = 1.5f;
    d.NumMinBarre = 4, d.DiaMinBarre = 12;

    // Ultimate envelope of the check sections: min N -50000, max N -30000.
    auto testa = std::make_unique<TSezVerAste>();
    auto piede = std::make_unique<TSezVerAste>();
    testa->DiagSlu.Min.Valori[0][3] = -50000;
    testa->DiagSlu.Max.Valori[0][3] = -30000;
    testa->DiagSlu.Max.Valori[0][5] = 200000; // Mxz daNcm
    piede->DiagSlu.Min.Valori[7][3] = -52000;
    TNodoAmpl nodo;
    nodo.Eseguito = true;
    nodo.MomMiny = -300000, nodo.MomMaxy = 300000, nodo.MomMinz = -100000, nodo.MomMaxz = 100000;

    auto g = std::make_unique<quarnet::TGRUFO>();
    PreparaVerificaColonnaMista(d, *testa, 1, *piede, 8, &nodo, nullptr, *g);
    using O = TGrufoOffset;
    EXPECT_EQ(g->Get<uint8_t>(O::Nome), 30);
    EXPECT_EQ(g->Get<uint8_t>(O::Codice), 4);
    EXPECT_EQ(g->Get<uint8_t>(O::TipoSezione), 3);
    EXPECT_EQ(g->Get<uint8_t>(O::Due), 2);
    EXPECT_EQ(g->Get<int32_t>(O::Luce), 3125);
    EXPECT_NEAR(g->Get<float>(O::Sezione + 20), 7808.0, 8.0); // A of HE 200 B, mm²
    EXPECT_FLOAT_EQ(g->Get<float>(O::Barre + 4), 450.0f);
    EXPECT_EQ(g->Get<int32_t>(O::LimitiBarre + 1), 4);
    // Four section entries (min, max at the head; min, max at the foot),
    // four capacity-design moments at the head, then the head box's other
    // corners: its least compression without the moment, its greatest with
    // it (the foot's box differs in N alone: no other corner).
    const auto r = SollecitazioniColonnaMista(*g);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_FLOAT_EQ(r[0].Forze[0], -50000.0f);
    EXPECT_EQ(r[0].Estremo, 1);
    EXPECT_FALSE(r[0].Massimo);
    EXPECT_TRUE(r[1].Massimo);
    EXPECT_FLOAT_EQ(r[1].Forze[3], 2000.0f); // daNm
    EXPECT_FLOAT_EQ(r[2].Forze[0], -52000.0f);
    EXPECT_EQ(r[2].Estremo, 0);
    EXPECT_EQ(r[4].Tipo, 1);
    EXPECT_FLOAT_EQ(r[4].Forze[3], -3000.0f);
    EXPECT_FLOAT_EQ(r[7].Forze[4], 1000.0f);
    for (std::size_t i : {8u, 9u}) {
        EXPECT_EQ(r[i].Tipo, 0);
        EXPECT_EQ(r[i].Estremo, 1);
    }
    EXPECT_TRUE(r[8].Massimo);
    EXPECT_FLOAT_EQ(r[8].Forze[0], -30000.0f);
    EXPECT_FLOAT_EQ(r[8].Forze[3], 0.0f);
    EXPECT_FALSE(r[9].Massimo);
    EXPECT_FLOAT_EQ(r[9].Forze[0], -50000.0f);
    EXPECT_FLOAT_EQ(r[9].Forze[3], 2000.0f);
    // A damaged count is reported, not followed.
    g->Set<int32_t>(O::NumSollecitazioni, 1000000);
    EXPECT_THROW(SollecitazioniColonnaMista(*g), vantor::EFileDanneggiato);
    EXPECT_THROW(Def_BarraM(1.15f, 450, 400), vantor::EMovra);
}


class ColonnaMistaNodi : public CartellaLavoro {};

TEST_F(ColonnaMistaNodi, MomentiDiGerarchiaDalFileDeiNodi)
{
    auto n = std::make_unique<TNodoStru>();
    n->Piano = 1;
    n->Nodo = 5;
    n->GerRes.Eseguito = true;
    n->GerRes.MomMiny = -100000;
    n->GerRes.MomMaxy = 200000;
    n->FileWrite(0);
    n->Piano = 2;
    n->GerRes.MomMaxy = 400000;
    n->FileWrite(1);
    n->Piano = 3;
    n->GerRes.Eseguito = false;
    n->FileWrite(2);
    TNodoStru::FileChiudi();

    TSollecitazioniColonnaMista r;
    AggiungiMomentiGerarchiaColonna(1, 2, 5, r);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_FLOAT_EQ(r[1].Forze[3], 4000.0f);
    EXPECT_EQ(r[1].Estremo, 1);
    AggiungiMomentiGerarchiaNodo(0, 1, r);
    ASSERT_EQ(r.size(), 8u);
    EXPECT_FLOAT_EQ(r[5].Forze[3], 2000.0f);
    EXPECT_EQ(r[5].Estremo, 0);
    // A node without stored moments, one that is not there, number 0.
    AggiungiMomentiGerarchiaColonna(1, 3, 5, r);
    AggiungiMomentiGerarchiaColonna(1, 9, 5, r);
    AggiungiMomentiGerarchiaNodo(1, 0, r);
    EXPECT_EQ(r.size(), 8u);
    EXPECT_FALSE(FileNodiStru().Aperto());
}
