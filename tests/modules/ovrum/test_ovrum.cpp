// The general report's record, data file and archive: the load-case symbols
// of the combination tables against the table of cases they are laid by,
// the picture fits by hand, a record with a value in every field written
// and read back equal, the file's fixed offsets against the layout's
// widths added by hand, an older layout read with its defaults, newer and
// damaged files refused without touching the record, and the archive read
// back by the system's unzip.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImmagini.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumStruttureDati.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Zip.h"
#include "support/cartella_prova.h"

using namespace ovrum;
namespace fs = std::filesystem;

namespace {

// A text of exactly n characters, different for each seed; accented
// letters included, which take one byte each in the file.
std::string Pieno(int n, int seme)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i % 17 == 3)
            s += "è";
        else
            s += static_cast<char>('A' + (i + seme) % 26);
    }
    return s;
}

std::vector<std::string> Righe(int n, int cap, int seme)
{
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i)
        l.push_back(Pieno(cap, seme + i));
    l.emplace_back();
    return l;
}

// Every field of the record that the file holds, with a value.
std::unique_ptr<TOvrum> RecordPieno()
{
    auto p = std::make_unique<TOvrum>();
    TOvrum& r = *p;
    InizializzaRelazione(r, vantor::TNormativa::DM2018, nullptr);
    int k = 1;
    auto S = [&](std::string& s, int n) { s = Pieno(n, k++); };
    auto L = [&](std::vector<std::string>& l, int n) { l = Righe(2, n, k++); };
    auto& im = r.Imp;
    im.Header = im.Footer = im.InsSomm = true;
    im.MargSup = 1.5f; im.MargInf = 2.5f; im.MargSx = 3.5f; im.MargDx = 4.5f;
    S(im.IntSup, 50); S(im.IntInf, 50);
    im.CarCap = 14; im.CarPar = 12; im.CarText = 10; im.CarTab = 8;
    im.HeadFoot1pag = true; im.indiceCar = 3; S(im.Carattere, 50); im.ColoreTesto = 2; im.ColoreRiemp = 0xC0FFEE;
    im.PresTB = true; im.PresIntest = true; im.Data = 46000.25; S(im.Immagine, 250);
    L(r.Oggetto, 73);
    S(r.Loc.Comune, 200); r.Loc.Long = 13.4f; r.Loc.Lat = 42.35f; S(r.Loc.Provincia, 50); S(r.Loc.Indirizzo, 200);
    S(r.Loc.Foglio, 20); S(r.Loc.Particella, 20); S(r.Loc.Sub, 20);
    auto& so = r.Sogg;
    for (auto* s : {&so.Committente, &so.Ind_Comm, &so.Progettista, &so.Ind_Prog, &so.Calcolatore, &so.Ind_Calc,
                    &so.Direttore, &so.Ind_Dir})
        S(*s, 200);
    for (auto* s : {&so.Citta_Comm, &so.Citta_Prog, &so.Citta_Calc, &so.Citta_Dir}) S(*s, 100);
    for (auto* s : {&so.Prov_Comm, &so.Qual_Prog, &so.Prov_Prog, &so.Qual_Calc, &so.Prov_Calc, &so.Qual_Dir,
                    &so.Prov_Dir})
        S(*s, 50);
    for (auto* s : {&so.Tel_Comm, &so.Tel_Prog, &so.Tel_Calc, &so.Tel_Dir}) S(*s, 20);
    auto& tc = r.TipoCostr;
    tc.EdificioIsolato = tc.EdificioEsistente = true;
    tc.indTipoStrutt = 1; tc.indTipoEdificio = 2; tc.indTipoStrutturale = 3; tc.indModCollasso = 4;
    S(tc.TipoStrutt, 200); S(tc.TipoEdificio, 200); S(tc.TipoStrutturale, 200); S(tc.ModCollasso, 200);
    auto& g = r.DescrGeom;
    g.NumeroLiv = 3; g.NumeroSez = 2; g.NumeroAss = 1; g.NumeroAltro = 30;
    g.NumLineeLiv = {0, 3, 3, 3}; g.NumLineeSez = {0, 3, 3}; g.NumLineeAss = {0, 3}; g.NumLineeAltro = {7};
    S(g.Larg, 10); S(g.Lung, 10); S(g.Alt, 10); S(g.NomeAltro, 50);
    auto vista = [&](auto& v, std::string& nome, int cap) { L(v.Descr, cap); S(nome, 255); S(v.Immagine, 250); };
    for (int i = 0; i < g.NumeroLiv; ++i) {
        auto& v = g.Liv[static_cast<std::size_t>(i)];
        vista(v, v.NomeLiv, 45);
    }
    for (auto& v : g.Prosp) vista(v, v.NomeProsp, 45);
    for (int i = 0; i < g.NumeroSez; ++i) {
        auto& v = g.Sez[static_cast<std::size_t>(i)];
        vista(v, v.NomeSez, 43);
    }
    for (int i = 0; i < g.NumeroAss; ++i) {
        auto& v = g.Ass[static_cast<std::size_t>(i)];
        vista(v, v.NomeAss, 43);
    }
    for (auto& v : g.Altro) vista(v, v.NomeAltro, 43);
    L(r.Conf.DescrNord, 65); L(r.Conf.DescrSud, 65); L(r.Conf.DescrEst, 65);
    // An empty line list is written as a count of 0 alone.
    r.Conf.DescrOvest.clear();
    auto& in = r.Inter;
    L(in.DescrGas, 70); L(in.DescrAcqua, 70); L(in.DescrElettr, 70); L(in.DescrTel, 70); L(in.DescrFogne, 70);
    in.NumInterf = 2; in.NumLineeInterf = {0, 3, 3};
    for (int i = 0; i < 2; ++i) { L(in.Interf[static_cast<std::size_t>(i)].Descr, 68); S(in.Interf[static_cast<std::size_t>(i)].NomeInterf, 50); }
    L(r.DescrCarGeo, 73);
    auto& m = r.CarMat;
    m.UsatoCls = m.UsatoAccCls = m.UsatoAccCarp = m.UsatoLegno = m.UsatoMur = true;
    m.Materiali_PERSO = 77; m.ClasseServizioLegno = 2; m.PresMaltaForte = m.PresMaltaAllet = true;
    for (auto& s : m.KMod) S(s, 10);
    for (auto* s : {&m.CemIdrNormMin, &m.CemIdrNormMax, &m.SabbiaMalta, &m.ResCompr, &m.MaltaPremis, &m.AcquaMaltaMin,
                    &m.AcquaMaltaMax})
        S(*s, 50);
    for (auto& s : m.TipoCemento) S(s, 100);
    for (auto& s : m.Cemento) S(s, 100);
    for (auto* a : {&m.SabbiaCongl, &m.Ghiaia, &m.AcquaCongl, &m.classeEspo, &m.dimMaxAgg})
        for (auto& s : *a) S(s, 50);
    r.Vita.indice = 2; S(r.Vita.Vita, 255); S(r.Vita.Descr, 255); r.Vita.Valore = 50;
    r.indiceClasse = 3; S(r.ClasseCostr, 255); r.ClasseDutt = 2;
    auto& az = r.Azioni;
    az.CarNeve.Neve = true; S(az.CarNeve.FileNeve, 255); az.CarNeve.RNeve.Zona = 3; az.CarNeve.RNeve.Quota = 850;
    L(az.CarNeve.DescrNeve, 43); S(az.CarNeve.Immagine_1, 250); S(az.CarNeve.Immagine_2, 250);
    az.AzVento.Vento = true; S(az.AzVento.FileVento, 255); L(az.AzVento.DescrVento, 43);
    S(az.AzVento.Immagine_1, 250); S(az.AzVento.Immagine_2, 250);
    az.AzTerm.AzTerm = true; S(az.AzTerm.FileAzTerm, 255); L(az.AzTerm.DescrAzTerm, 43);
    S(az.AzTerm.Immagine_1, 250); S(az.AzTerm.Immagine_2, 250);
    az.AzTerm.RAzTerm = {true, 15, 2, 35, -10, 20, 5, true, 25, 3, 1, true, 2};
    az.AzSism = {3.9, 3, 5, 1.2, 0.3, 1.1f, 1.2f, 0.4, 3.0, 1.5, 2};
    az.StampaCarNeve = az.StampaAzVento = az.StampaAzTerm = az.StampaAzSism = true;
    L(az.DescrAzAltro, 44); S(az.ImmAltro, 250); S(az.NomeAltro, 50);
    for (std::size_t i = 0; i < r.DatiSpettro.B.size(); ++i) r.DatiSpettro.B[i] = static_cast<uint8_t>(i * 7);
    r.SLD.NumTamp = 5; S(r.SLD.ValLim, 10); S(r.SLD.IndiceTamp, 10);
    for (auto& s : r.SLD.NomeTamp) S(s, 36);
    for (auto& s : r.SLD.SLDDescr) S(s, 200);
    auto& ic = r.InfoCodCalc;
    S(ic.NomeSoftware, 100); S(ic.Vers, 20); S(ic.Prod, 255); S(ic.Indirizzo, 255); L(ic.Descr, 38);
    L(r.TipoAnalisi, 73);
    auto& al = r.Allegati;
    al.NumListaForn = 7; al.TipoListaForn = {true, false, true, false, true, false, true};
    for (auto& s : al.NomeTipoListaForn) S(s, 200);
    al.NumListaUtente = 2; L(al.NomeTipoListaUtente, 200);
    r.Elementi = {true, true, false, true, false, true, true};
    r.MetVer = 2;
    r.NumFili = 3; r.NumeroPiani = 2;
    r.NumCol.assign(4, {}); r.BoolFondPres.assign(4, {});
    for (int l = 1; l <= 3; ++l)
        for (int s = 0; s <= 2; ++s) {
            r.NumCol[static_cast<std::size_t>(l)].push_back(10 * l + s);
            r.BoolFondPres[static_cast<std::size_t>(l)].push_back((l + s) % 2 == 0);
        }
    r.Strati.NumColonne = 2;
    r.Strati.Colonne[1].Nome = "Colonna A";
    r.Strati.Colonne[1].NumStrati = 1;
    r.Strati.Colonne[1].Strati[1].Nome = "Limo";
    r.Strati.Colonne[2].Nome = "Colonna B";
    r.Stratig.NColonne = 2; r.Stratig.IndiceCol = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (auto& s : r.Stratig.Immagine) S(s, 255);
    S(r.Stratig.DottGeo, 100);
    for (auto& s : r.Consistenza) S(s, 100);
    r.UsatoCls[0] = r.UsatoAccArm[1] = r.UsatoAccCarp[2] = r.UsatoLegno[3] = r.UsatoMuratura[9] = true;
    r.Importato = true; r.tipoStrutt = 2; r.tipoAnOrizz = 3; r.tipoAnVert = 1; r.tipoDiscr = 2;
    L(r.TeoriaVerif, 73); L(r.ConCarVal, 73); L(r.Normative, 73); L(r.ModStrutt, 73);
    auto& sr = r.SommRisult;
    sr.NumeroViste = 3; sr.NumLineeVis = {0, 3, 3, 3};
    for (int i = 0; i < 3; ++i) {
        S(sr.ImmViste[static_cast<std::size_t>(i)], 20);
        sr.selezionata[static_cast<std::size_t>(i)] = i != 1;
        L(sr.DescrVis[static_cast<std::size_t>(i)], 45);
    }
    r.Solaio = {1, 2, 3, 3, 1, 2, 3, 3, 1, 2, 3};
    r.extArch = "mvq";
    r.numFiliFissi = 12; r.NumPiani = 4; r.ZonaSismica = 2;
    r.NumCombFisse_SLV_SLC = 13; r.NumCombFisse_SLD_SLO = 13; r.NumCombFisse_SLE_Car = 4; r.NumCombFisse_SLE_Freq = 4;
    r.NumCombFisse_SLE_QPerm = 2;
    r.NumAzFisse_SLV_SLC = 8; r.NumAzFisse_SLD_SLO = 8; r.NumAzFisse_SLE_Car = 4; r.NumAzFisse_SLE_Freq = 4;
    r.NumAzFisse_SLE_QPerm = 4;
    r.numCombUt_SLV_SLC = 1; r.numCombUt_SLD_SLO = 2; r.numCombUt_SLE_Car = 3; r.numCombUt_SLE_Freq = 4;
    r.numCombUt_SLE_Qperm = 5; r.numAzUt = 6;
    r.T1Calcolo = 0.45f; r.C1Calcolo = 0.075f; r.psi2 = 0.3f; r.eccAccidentale = 5; r.percSismaSec = 30;
    r.CoeffGammaI = 1.2f;
    r.duttilita = 1;
    r.DorarSimultanei = r.eccentricitaSismaSec = r.DatiNormativa = true;
    r.Gerarchia_Resistenze_Progetta = r.Gerarchia_Resistenze_Verifica = true;
    r.FlagTraveFond = r.FlagPlatea = r.FlagPlintoDir = r.FlagPlintoPali = true;
    r.PGA = true; r.SismaZ_presente = true;
    S(r.ValTravePiano, 30); S(r.ValPilPiano, 30);
    for (auto* l : {&r.nomePianoGen, &r.nomePianoNodo, &r.nomePianoNodoMaster, &r.nomePianoAsta, &r.nomePianoMuro,
                    &r.nomePianoPla})
        L(*l, 20);
    L(r.FiliFissiPla, 100); L(r.NomePianoTraviConv, 30);
    r.DestinazioneUso = {1, 2, 3};
    r.NodoInTraviConv = {{}, {1, 2}, {3}}; r.NodoFinTraviConv = {{4}, {}, {5, 6, 7}};
    r.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica; r.TipoAnalisiVert = nubrel::TTipoAnalisi::Dinamica;
    r.nomeUtente.B.fill(0x41);
    r.EsitoCalcolo = nubrel::TEsitoCalcolo::Completato;
    for (std::size_t i = 0; i < r.Coeff.B.size(); ++i) r.Coeff.B[i] = static_cast<uint8_t>(i % 251);
    r.SetCoeffComb(0, 0, 1, 0, 1.3f);
    r.SetCoeffComb(9, 7, 59, 199, -1.5f);
    r.datiDestUsoPiani.B.fill(0x22);
    r.datiCalcoloQX.q0 = 3.0f; r.datiCalcoloQY.q = 2.5f;
    r.AstaF.resize(2); r.AstaF[0].Filo1 = 1; r.AstaF[1].Filo2 = 7;
    r.Muro.resize(1); r.Muro[0].Tipo = 3;
    r.Pla.resize(1); r.Pla[0].NumVertici = 4;
    r.VerAcciaio.B.assign(144, 1); r.VerLegno.B.assign(240, 2);
    r.TipiVerValidi = {true, false, true, false, true, false, true};
    r.VerGeo = {true, 2, {true, false, true, true}};
    r.Calc_Port_Da_Strat = true; r.metodo = 3;
    r.SL.AssegnaVerifica(report::FR_TraveCA, report::SR_SLV, report::VR_FlessRett, 1.7f);
    r.SL.AssegnaVerifica(report::FR_PlintiD, report::SR_SLD, report::VR_CarLim, 2.4f);
    r.SL.NumPiani = 4; r.SL.T1x = 0.5f;
    // Serviceability limits set by the engineer, none of them a default.
    r.LimitiSLE[report::FR_TraveCA][0] = {0.55f, 0.75f, 0.004f, 0.25f};
    r.LimitiSLE[report::FR_TraveCA][2] = {0.4f, 0.7f, 0.0025f, 0.2f};
    r.LimitiSLE[report::FR_PilastroCA][1] = {0.5f, 0.78f, 0, 0.35f};
    r.LimitiSLE[report::FR_Pali][2] = {0.42f, 0.79f, 0, 0};
    // Not in the file: the solver's model and the municipalities' table.
    r.NumNodi = 1; r.Nodo.resize(2); r.Nodo[1].X = 120; r.CoordNodMast = {{}, {1, 2, 3}};
    r.NumAste = 1; r.Asta.resize(2); r.Asta[1].AstaModello = 4;
    r.CoorCom.Nome = {"Agliè"}; r.CoorCom.Lat = {45.36f}; r.CoorCom.Lon = {7.77f};
    return p;
}

TEditoriRelazione EditoriPieni()
{
    TEditoriRelazione e;
    vantor2::TColStrato c;
    c.Nome = "Argille";
    c.NumStrati = 1;
    c.Strati[1].Nome = "Argilla";
    c.Strati[1].Val[vantor2::TStrato::Spessore] = 350;
    e.Strati.aggiungiColonna(c);
    e.Materiali.Cls(1).Nome = "C25/30";
    return e;
}

// The fields the file does not keep, as a record read back has them.
void SenzaCampiNonSalvati(TOvrum& r)
{
    r.NumNodi = r.NumNodiMaster = r.NumAste = r.NumPiastre = 0;
    r.T1 = 0;
    r.Nodo.clear(); r.NodoMaster.clear(); r.Asta.clear(); r.Piastra.clear(); r.CoordNodMast.clear();
    r.CoorCom = {};
    r.Tipo = {};
    r.Approccio = false;
}

std::vector<uint8_t> Bytes(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Scrivi(const fs::path& p, const std::vector<uint8_t>& b)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The serviceability limits at the file's end: the families' count, then
// per family and combination four Singles.
constexpr std::size_t LimitiNelFile = 4 + report::NumFamiglieRiepilogo * 3 * 4 * 4;

void PosaSingle(std::vector<uint8_t>& b, std::size_t pos, float v)
{
    std::memcpy(b.data() + pos, &v, 4);
}

// The limits of the default check preferences under NTC 2018 (hand figures
// in riferimenti/limiti_esercizio_file.py): beams, columns and rafts, in
// the order fck, fyk factors, deflection ratio, crack width (mm).
std::array<std::array<TOvrum::TLimitiSLE, 3>, report::NumFamiglieRiepilogo> LimitiPredefiniti2018()
{
    std::array<std::array<TOvrum::TLimitiSLE, 3>, report::NumFamiglieRiepilogo> l{};
    l[report::FR_TraveCA] = {{{0.6f, 0.8f, 0.002f, 0.5f}, {0.45f, 0.8f, 0.002f, 0.4f}, {0.45f, 0.8f, 0.002f, 0.3f}}};
    l[report::FR_PilastroCA] = {{{0.6f, 0.8f, 0, 0.4f}, {0.45f, 0.8f, 0, 0.4f}, {0.45f, 0.8f, 0, 0.4f}}};
    l[report::FR_Platea] = {{{0.6f, 0.8f, 0.01f, 0.2f}, {0.45f, 0.8f, 0.01f, 0.4f}, {0.45f, 0.8f, 0.01f, 0.3f}}};
    return l;
}

std::string Esegui(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Load-case symbols of the combination tables

struct TCasoSimbolo {
    int famiglia, colonna, comb;
    bool pga;
    int zona;
    const char* ext;
    bool dorar, sismaZ, ecc;
    const char* atteso; // codes joined by ","
};

class SimboliInviluppo : public ::testing::TestWithParam<TCasoSimbolo> {};

TEST_P(SimboliInviluppo, CodiciDellaCella)
{
    const auto& c = GetParam();
    auto r = std::make_unique<TOvrum>();
    r->NumCombFisse_SLV_SLC = r->NumCombFisse_SLD_SLO = 80;
    r->NumCombFisse_SLE_Car = r->NumCombFisse_SLE_Freq = r->NumCombFisse_SLE_QPerm = 6;
    r->NumAzFisse_SLV_SLC = r->NumAzFisse_SLD_SLO = 9;
    r->NumAzFisse_SLE_Car = r->NumAzFisse_SLE_Freq = r->NumAzFisse_SLE_QPerm = 4;
    r->PGA = c.pga;
    r->ZonaSismica = c.zona;
    r->extArch = c.ext;
    TVetInviluppiTipoSimbolo v;
    CostruisciSimboliInviluppo(*r, c.famiglia, c.colonna, c.comb, c.dorar, c.sismaZ, c.ecc, v);
    std::string s;
    for (auto x : v) s += (s.empty() ? "" : ",") + std::to_string(static_cast<int>(x));
    EXPECT_EQ(s, c.atteso) << "famiglia " << c.famiglia << " colonna " << c.colonna << " comb " << c.comb;
}

// Codes: 1 "0", 2 "1", 3 γG1ns, 4 γQns, 5 γG1s, 6 γQs, 11 ψ0, 12 ψ1, 13 ψ2,
// 14 share of the secondary direction, 15 "-", 16 γG2ns, 17 γG2s.
INSTANTIATE_TEST_SUITE_P(
    Tabella, SimboliInviluppo,
    ::testing::Values(
        // columns 1..4, SLV on a site that is not seismic and on a seismic one
        TCasoSimbolo{0, 1, 5, false, 0, "mvq", false, false, false, "3"},
        TCasoSimbolo{0, 1, 6, false, 0, "mvq", false, false, false, ""},
        TCasoSimbolo{0, 1, 6, false, 2, "mvq", false, false, false, "5"},
        TCasoSimbolo{0, 2, 7, false, 2, "mvq", false, false, false, "17"},
        TCasoSimbolo{0, 3, 4, false, 2, "mvq", false, false, false, "11,4"},
        TCasoSimbolo{0, 3, 9, false, 2, "mvq", false, false, false, "13,6"},
        TCasoSimbolo{0, 4, 1, false, 2, "mvq", false, false, false, "1"},
        TCasoSimbolo{0, 4, 3, false, 2, "mvq", false, false, false, "15,11,4"},
        TCasoSimbolo{0, 4, 5, false, 0, "mvq", false, false, false, "15,4"},
        TCasoSimbolo{0, 4, 6, false, 2, "mvq", false, false, false, "1"},
        // SLD: ψ0 alone, nothing on a site that is not seismic; SLO as SLD, SLC as SLV
        TCasoSimbolo{1, 3, 4, false, 2, "mvq", false, false, false, "11"},
        TCasoSimbolo{1, 4, 3, false, 2, "mvq", false, false, false, "15,11"},
        TCasoSimbolo{1, 1, 1, false, 0, "mvq", false, false, false, ""},
        TCasoSimbolo{9, 4, 3, false, 2, "mvq", false, false, false, "15,11"},
        TCasoSimbolo{8, 3, 9, false, 2, "mvq", false, false, false, "13,6"},
        // serviceability families
        TCasoSimbolo{2, 3, 3, false, 2, "mvq", false, false, false, "11"},
        TCasoSimbolo{2, 4, 4, false, 2, "mvq", false, false, false, "15,4"},
        TCasoSimbolo{3, 3, 1, false, 2, "mvq", false, false, false, "12,4"},
        TCasoSimbolo{3, 4, 2, false, 2, "mvq", false, false, false, "15,13,4"},
        TCasoSimbolo{4, 3, 6, false, 2, "mvq", false, false, false, "13,4"},
        TCasoSimbolo{4, 4, 3, false, 2, "mvq", false, false, false, ""},
        // families 5, 6, 7 print nothing
        TCasoSimbolo{5, 1, 1, false, 2, "mvq", false, false, false, ""},
        TCasoSimbolo{7, 3, 1, false, 2, "mvq", false, false, false, ""},
        // the capacity assessment looks row n up as n + 5
        TCasoSimbolo{0, 1, 1, true, 2, "mvq", false, false, false, "5"},
        TCasoSimbolo{0, 1, 1, true, 0, "mvq", false, false, false, ""},
        // an archive of "zvt" origin is a site that is not seismic
        TCasoSimbolo{0, 1, 6, false, 2, "zvt", false, false, false, ""},
        // out of the table: row above the fixed combinations, column above the actions
        TCasoSimbolo{0, 1, 81, false, 2, "mvq", false, false, false, ""},
        TCasoSimbolo{2, 5, 1, false, 2, "mvq", false, false, false, ""},
        // seismic columns, setting A (directions apart)
        TCasoSimbolo{0, 5, 6, false, 2, "mvq", false, false, false, "2"},
        TCasoSimbolo{0, 5, 7, false, 2, "mvq", false, false, false, "15,2"},
        TCasoSimbolo{0, 7, 8, false, 2, "mvq", false, false, false, "15,2"},
        TCasoSimbolo{0, 8, 12, false, 2, "mvq", false, false, false, "15,2"},
        TCasoSimbolo{0, 9, 15, false, 2, "mvq", false, false, false, "15,2"},
        TCasoSimbolo{0, 9, 16, false, 2, "mvq", false, false, false, "1"},
        TCasoSimbolo{0, 7, 3, false, 2, "mvq", false, false, false, "1"},
        // B: simultaneous, no vertical, no secondary eccentricity
        TCasoSimbolo{0, 7, 10, false, 2, "mvq", true, false, false, "15,2"},
        TCasoSimbolo{0, 7, 14, false, 2, "mvq", true, false, false, "14"},
        TCasoSimbolo{0, 8, 8, false, 2, "mvq", true, false, false, "15,14"},
        TCasoSimbolo{0, 9, 8, false, 2, "mvq", true, false, false, "1"},
        // C: with the secondary eccentricity
        TCasoSimbolo{0, 5, 22, false, 2, "mvq", true, false, true, "14"},
        TCasoSimbolo{0, 6, 8, false, 2, "mvq", true, false, true, "15,14"},
        TCasoSimbolo{0, 7, 30, false, 2, "mvq", true, false, true, "15,14"},
        // D: with the vertical component
        TCasoSimbolo{0, 5, 8, false, 2, "mvq", true, true, false, "15,2"},
        TCasoSimbolo{0, 8, 39, false, 2, "mvq", true, true, false, "15,14"},
        TCasoSimbolo{0, 9, 42, false, 2, "mvq", true, true, false, "15,2"},
        // E: vertical and secondary eccentricity
        TCasoSimbolo{0, 7, 22, false, 2, "mvq", true, true, true, "15,2"},
        TCasoSimbolo{0, 7, 74, false, 2, "mvq", true, true, true, "15,14"},
        TCasoSimbolo{0, 9, 77, false, 2, "mvq", true, true, true, "15,2"},
        TCasoSimbolo{1, 9, 70, false, 2, "mvq", true, true, true, "2"}));

TEST(SimboliInviluppo, TestiStampati)
{
    EXPECT_EQ(TestoSimboloInviluppo(SI_PercSec, 30), "0.30");
    EXPECT_EQ(TestoSimboloInviluppo(SI_G2s, 30), "γG2s");
    EXPECT_EQ(TestoSimboloInviluppo(SI_Psi0, 30), "ψ0");
    EXPECT_EQ(TestoSimboloInviluppo(SI_Meno, 30), "-");
}

// ---------------------------------------------------------------------------
// Picture fits: factor = min(box height / h, box width / w), half to even.

TEST(AdattaImmagini, DimensioniNelRiquadro)
{
    struct { int l, h, bl, bh, al, ah; } casi[] = {
        {1376, 396, 688, 396, 688, 198}, {100, 100, 688, 396, 396, 396},
        {1200, 300, 600, 600, 600, 150}, {300, 300, 600, 600, 600, 600},
        // 6 × 0.75 = 4.5 goes to 4, 2 × 0.75 = 1.5 to 2
        {800, 6, 600, 600, 600, 4}, {800, 2, 600, 600, 600, 2},
    };
    for (const auto& c : casi)
        EXPECT_EQ(AdattaDimensioni(c.l, c.h, c.bl, c.bh), (TDimensioniImmagine{c.al, c.ah})) << c.l << "x" << c.h;
    EXPECT_EQ(AdattaDimensioni(0, 10, 600, 600), TDimensioniImmagine{});
}

TEST(TestiCorti, TagliatiAlLimite)
{
    EXPECT_EQ(Corta(std::string(300, 'x'), 200), std::string(200, 'x'));
    // Accented letters are one character of the stored code page.
    EXPECT_EQ(Corta("Città di Forlì", 5), "Città");
    EXPECT_EQ(Corta("breve", 200), "breve");
}

// A line of a text box longer than its list's lines goes on over the next
// ones, broken at the last space that fits (accented letters one
// character each), or inside a word without one; joined again with one
// space (as the chapters print them) it is the typed text.
TEST(TestiCorti, RigheLungheSuPiuRighe)
{
    const std::string y25(25, 'y');
    struct {
        std::vector<std::string> righe;
        int capacita;
        std::vector<std::string> attese;
        bool unite;  // joined with spaces they give the typed line back
    } casi[] = {
        {{"uno"}, 10, {"uno"}, true},
        {{"la casa di"}, 10, {"la casa di"}, true},
        {{"la casa di Forlì è bella"}, 10, {"la casa di", "Forlì è", "bella"}, true},
        {{y25}, 10, {std::string(10, 'y'), std::string(10, 'y'), std::string(5, 'y')}, false},
        {{"ab " + y25}, 10, {"ab", std::string(10, 'y'), std::string(10, 'y'), std::string(5, 'y')}, false},
        {{"prima", "seconda riga lunga"}, 10, {"prima", "seconda", "riga lunga"}, false},
    };
    for (const auto& c : casi) {
        const auto l = RigheNelCampo(c.righe, c.capacita);
        EXPECT_EQ(l, c.attese) << c.righe[0];
        if (c.unite) {
            std::string t;
            for (const auto& r : l) t += (t.empty() ? "" : " ") + r;
            EXPECT_EQ(t, c.righe[0]);
        }
    }
    const auto l = ListaRighe({"uno", std::string(80, 'y')}, 73);
    EXPECT_EQ(l, (std::vector<std::string>{"uno", std::string(73, 'y'), std::string(7, 'y'), ""}));
}

// A long line of a level's description is saved whole: its count is of the
// stored lines, and the reopened editor shows them all.
TEST(FileRelazione, RigheLungheSalvateIntere)
{
    cartella_prova::TCartellaProva d;
    TPannelliOvrum p = PannelliIniziali();
    const std::string lunga = "Il piano terra ospita " + std::string(30, 'x') + " e il vano scala con " +
                              std::string(50, 'z') + " fine";
    p.Indici["SpinEdit1"] = 1;
    p.Voci["TabControl1"] = {"Piano terra"};
    p.Indici["TabControl1"] = 0;
    p.Righe["RichEdit2"] = {lunga};
    std::string oggetto;
    for (int i = 1; i <= 20; ++i) oggetto += (i > 1 ? " parola" : "parola") + std::to_string(i);
    p.Righe["RichEdit1"] = {oggetto};
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, nullptr);
    EditToVar(p, *r);
    ASSERT_EQ(r->DescrGeom.NumLineeLiv.at(1), 5);
    SalvaFileRelazione(d / "Archivio.rgc", *r, {});
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione e;
    LeggiFileRelazione(d / "Archivio.rgc", *letto, e);
    TPannelliOvrum q = PannelliIniziali();
    VarToEdit(*letto, e, q);
    auto unite = [](const std::vector<std::string>& l) {
        std::string t;
        for (const auto& s : l) t += (t.empty() || s.empty() ? "" : " ") + s;
        return t;
    };
    // Broken at the last space within 45 characters, the word of 50
    // letters at the 45th.
    EXPECT_EQ(q.Linee("RichEdit2"),
              (std::vector<std::string>{"Il piano terra ospita", std::string(30, 'x') + " e il vano", "scala con",
                                        std::string(45, 'z'), std::string(5, 'z') + " fine"}));
    EXPECT_EQ(unite(letto->Oggetto), oggetto);
    EXPECT_EQ(letto->Oggetto.size(), 4u);  // 170 characters on three lines of 73 at most, and the last one
    for (const auto& l : letto->Oggetto) EXPECT_LE(l.size(), 73u);
}

TEST(RegistroImportazione, VociNumerateDaUno)
{
    TRegistroImportazione g;
    g.Aggiungi("Normativa");
    g.Aggiungi("Comune non importato perchè mancante o errato", TSegnalazione::TSeg_Warn);
    EXPECT_EQ(g.Conteggio, 2);
    ASSERT_EQ(g.Testi.size(), 3u);
    EXPECT_EQ(g.Testi[1], "Normativa");
    EXPECT_EQ(g.Tipi[1], TSegnalazione::TSeg_None);
    EXPECT_EQ(g.Tipi[2], TSegnalazione::TSeg_Warn);
}

TEST(CartelleRelazione, NomiDallArchivioDiLavoro)
{
    const auto c = TCartelleRelazione::DaArchivio(fs::path("/tmp/lavoro") / "Archivio.mvq");
    EXPECT_EQ(c.CartellaTempArchivio, fs::path("/tmp/lavoro"));
    EXPECT_EQ(c.CartellaLavoro, fs::path("/tmp/lavoro/Ovrum"));
    EXPECT_EQ(c.NomeFileDati, fs::path("/tmp/lavoro/Ovrum/Archivio.rgc"));
}

// ---------------------------------------------------------------------------
// Data file

TEST(FileRelazione, OgniCampoRiletto)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    const auto ed = EditoriPieni();
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, ed);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    const auto esito = LeggiFileRelazione(f, *letto, edLetti);
    EXPECT_EQ(esito.versione, 4);
    EXPECT_TRUE(esito.riepilogoLetto) << esito.motivoRiepilogo;
    SenzaCampiNonSalvati(*r);
    // Field by field, so that a failure names the sub-record.
    EXPECT_EQ(letto->GUID, r->GUID);
    EXPECT_EQ(letto->Imp, r->Imp);
    EXPECT_EQ(letto->Oggetto, r->Oggetto);
    EXPECT_EQ(letto->Loc, r->Loc);
    EXPECT_EQ(letto->Sogg, r->Sogg);
    EXPECT_EQ(letto->TipoCostr, r->TipoCostr);
    EXPECT_EQ(letto->DescrGeom, r->DescrGeom) << "viste oltre i conteggi non sono nel file";
    EXPECT_EQ(letto->Conf, r->Conf);
    EXPECT_EQ(letto->Inter, r->Inter);
    EXPECT_EQ(letto->CarMat, r->CarMat);
    EXPECT_EQ(letto->Vita, r->Vita);
    EXPECT_EQ(letto->Azioni, r->Azioni);
    EXPECT_EQ(letto->SL, r->SL);
    EXPECT_EQ(letto->InfoCodCalc, r->InfoCodCalc);
    EXPECT_EQ(letto->Allegati, r->Allegati);
    EXPECT_EQ(letto->Strati, r->Strati);
    EXPECT_EQ(letto->NumCol, r->NumCol);
    EXPECT_EQ(letto->BoolFondPres, r->BoolFondPres);
    EXPECT_EQ(letto->SommRisult, r->SommRisult);
    EXPECT_EQ(letto->SLD, r->SLD);
    EXPECT_EQ(letto->AstaF, r->AstaF);
    EXPECT_EQ(letto->Muro, r->Muro);
    EXPECT_EQ(letto->Pla, r->Pla);
    EXPECT_EQ(letto->ModStrutt, r->ModStrutt);
    EXPECT_EQ(letto->LimitiSLE, r->LimitiSLE);
    EXPECT_EQ(letto->CoeffComb(9, 7, 59, 199), -1.5f);
    EXPECT_EQ(edLetti, ed);
    EXPECT_TRUE(*letto == *r);
}

// A text longer than its field is cut at the limit, never written past it.
TEST(FileRelazione, TestiLunghiTagliatiNelFile)
{
    cartella_prova::TCartellaProva d;
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2008, nullptr);
    r->Loc.Comune = std::string(300, 'c');
    r->Oggetto = {std::string(90, 'o'), ""};
    r->extArch = "mvqx";
    SalvaFileRelazione(d / "Archivio.rgc", *r, {});
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione e;
    LeggiFileRelazione(d / "Archivio.rgc", *letto, e);
    EXPECT_EQ(letto->Loc.Comune, std::string(200, 'c'));
    EXPECT_EQ(letto->Oggetto[0], std::string(73, 'o'));
    EXPECT_EQ(letto->extArch, "mvq");
    EXPECT_EQ(letto->normativa, vantor::TNormativa::DM2008);
}

// The fixed start of the file, by the layout's widths: GUID 16, version 4,
// norm 1, print settings 444, then the object's line list (count, lines
// of 74), the site (municipality 201 first).
TEST(FileRelazione, PosizioniFisse)
{
    cartella_prova::TCartellaProva d;
    auto r = std::make_unique<TOvrum>();
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, nullptr);
    r->Imp.IntSup = "Intestazione";
    r->Oggetto = {"Riga uno", ""};
    r->Loc.Comune = "L'Aquila";
    SalvaFileRelazione(d / "Archivio.rgc", *r, {});
    const auto b = Bytes(d / "Archivio.rgc");
    ASSERT_GT(b.size(), 800u);
    const std::vector<uint8_t> guid = {0xBB, 0xA7, 0xF6, 0xC1, 0xF1, 0x1A, 0x24, 0x44,
                                       0x9F, 0xE2, 0x10, 0xB8, 0x7B, 0x79, 0x28, 0x28};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), guid);
    EXPECT_EQ(b[16], 4); // version
    EXPECT_EQ(b[20], 6); // D.M. 2018
    // IntSup after 3 Booleans and 4 Singles of the print settings.
    EXPECT_EQ(b[21 + 19], 12);
    EXPECT_EQ(std::string(b.begin() + 41, b.begin() + 53), "Intestazione");
    const std::size_t oggetto = 21 + 444;
    EXPECT_EQ(b[oggetto], 2);
    EXPECT_EQ(b[oggetto + 4], 8);
    const std::size_t loc = oggetto + 4 + 2 * 74;
    EXPECT_EQ(b[loc], 8);
    EXPECT_EQ(std::string(b.begin() + static_cast<long>(loc) + 1, b.begin() + static_cast<long>(loc) + 9), "L'Aquila");
}

TEST(FileRelazione, VersioniPiuRecentiEDanneggiateRifiutate)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, EditoriPieni());
    const auto buono = Bytes(f);
    auto prima = std::make_unique<TOvrum>();
    prima->Loc.Comune = "Invariato";
    struct { const char* cosa; std::function<void(std::vector<uint8_t>&)> guasta; bool versione; } casi[] = {
        {"versione 5", [](auto& b) { b[16] = 5; }, true},
        {"versione 0", [](auto& b) { b[16] = 0; }, false},
        {"GUID", [](auto& b) { b[0] ^= 0xFF; }, false},
        {"troncato", [](auto& b) { b.resize(b.size() / 2); }, false},
        {"ultimo byte mancante", [](auto& b) { b.pop_back(); }, false},
        {"byte in più", [](auto& b) { b.push_back(0); }, false},
        // the object's first line claims 200 characters in a field of 73
        {"testo oltre il campo", [](auto& b) { b[21 + 444 + 4] = 200; }, false},
        // the number of levels is above the 30 views of the record
        {"conteggio", [](auto& b) {
             const std::size_t geom = 21 + 444 + 4 + 3 * 74 + 524 + 2453 + 810;
             b[geom] = 31;
         }, false},
        // the serviceability limits close the file: 15 families' count,
        // then 15 x 3 x 4 Singles
        {"famiglie dei limiti", [](auto& b) { b[b.size() - LimitiNelFile] = 14; }, false},
        {"limite negativo", [](auto& b) { PosaSingle(b, b.size() - 4, -0.3f); }, false},
        {"limite non numero", [](auto& b) { PosaSingle(b, b.size() - 8, std::nanf("")); }, false},
        {"limite enorme", [](auto& b) { PosaSingle(b, b.size() - 720, 1.0e6f); }, false},
    };
    for (const auto& c : casi) {
        auto b = buono;
        c.guasta(b);
        Scrivi(f, b);
        auto dopo = std::make_unique<TOvrum>(*prima);
        TEditoriRelazione e;
        try {
            LeggiFileRelazione(f, *dopo, e);
            ADD_FAILURE() << c.cosa << ": letto";
        } catch (const vantor::EVersioneFile& ex) {
            EXPECT_TRUE(c.versione) << c.cosa;
            EXPECT_NE(std::string(ex.what()).find("versione più recente"), std::string::npos) << ex.what();
        } catch (const vantor::EFileDanneggiato& ex) {
            EXPECT_FALSE(c.versione) << c.cosa;
            EXPECT_NE(std::string(ex.what()).find("Il file"), std::string::npos) << ex.what();
        }
        EXPECT_TRUE(*dopo == *prima) << c.cosa << ": il record è cambiato";
        EXPECT_EQ(e, TEditoriRelazione{}) << c.cosa;
    }
}

// Version 1 held the strata columns in one table of 1,001 × 51 Integers and
// the foundations in four tables of 1,001 × 51 Booleans; the file is made
// from a version 2 file by putting those tables in place of the model's
// lines and storeys.
TEST(FileRelazione, Versione1ConLeTabelleFisse)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    r->ModStrutt.clear();
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, EditoriPieni());
    auto b = Bytes(f);
    // Version 1 ends before the model's description (an empty list, 4 bytes)
    // and the serviceability limits.
    b.resize(b.size() - LimitiNelFile - 4);
    // Item 52 then 53: NumFili 3, NumeroPiani 2, then 10, 11, 12, 20, ...
    std::vector<uint8_t> marca;
    auto i32 = [&](std::vector<uint8_t>& v, int32_t x) {
        for (int k = 0; k < 4; ++k) v.push_back(static_cast<uint8_t>((static_cast<uint32_t>(x) >> (8 * k)) & 0xFF));
    };
    i32(marca, 3); i32(marca, 2);
    for (int l = 1; l <= 3; ++l)
        for (int s = 0; s <= 2; ++s) i32(marca, 10 * l + s);
    auto it = std::search(b.begin(), b.end(), marca.begin(), marca.end());
    ASSERT_NE(it, b.end());
    const std::size_t p52 = static_cast<std::size_t>(it - b.begin());
    const std::size_t p53 = p52 + 8, p54 = p53 + 9 * 4, p55 = p54 + 315396, p56 = p55 + 9;
    std::vector<uint8_t> v1(b.begin(), b.begin() + static_cast<long>(p53));
    v1[16] = 1;
    for (int l = 0; l < 1001; ++l)
        for (int s = 0; s < 51; ++s) i32(v1, l >= 1 && l <= 3 && s <= 2 ? 10 * l + s : 99);
    v1.insert(v1.end(), b.begin() + static_cast<long>(p54), b.begin() + static_cast<long>(p55));
    // Foundation beams at line 1 storey 0, plinths on piles at line 3 storey 2,
    // a raft at line 2 storey 1; line 500 lies beyond the model.
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 1001; ++l)
            for (int s = 0; s < 51; ++s)
                v1.push_back((k == 0 && l == 1 && s == 0) || (k == 3 && l == 3 && s == 2) ||
                                     (k == 1 && l == 2 && s == 1) || l == 500
                                 ? 1 : 0);
    v1.insert(v1.end(), b.begin() + static_cast<long>(p56), b.end());
    Scrivi(f, v1);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione e;
    const auto esito = LeggiFileRelazione(f, *letto, e);
    EXPECT_EQ(esito.versione, 1);
    EXPECT_EQ(letto->versione, 4) << "riscritto nella disposizione attuale";
    EXPECT_EQ(letto->LimitiSLE, LimitiPredefiniti2018());
    EXPECT_EQ(letto->NumCol, r->NumCol);
    const std::vector<std::vector<bool>> fond = {{}, {true, false, false}, {false, true, false}, {false, false, true}};
    EXPECT_EQ(letto->BoolFondPres, fond);
    EXPECT_EQ(letto->Strati, r->Strati);
    EXPECT_EQ(letto->VerGeo, r->VerGeo);
    EXPECT_EQ(letto->metodo, r->metodo);
}

// Version 2 ended with the geotechnical fields: the model's description
// typed since then reads empty, whatever the record held before.
TEST(FileRelazione, Versione2SenzaDescrizioneModello)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    // Two lines of 73 characters and the editor's closing empty one.
    ASSERT_EQ(r->ModStrutt.size(), 3u);
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, EditoriPieni());
    auto b = Bytes(f);
    b[16] = 2;
    b.resize(b.size() - (LimitiNelFile + 4 + 3 * 74));
    Scrivi(f, b);
    auto letto = std::make_unique<TOvrum>();
    letto->ModStrutt = {"Descrizione di prima"};
    TEditoriRelazione e;
    const auto esito = LeggiFileRelazione(f, *letto, e);
    EXPECT_EQ(esito.versione, 2);
    EXPECT_EQ(letto->versione, 4);
    EXPECT_EQ(letto->LimitiSLE, LimitiPredefiniti2018());
    EXPECT_TRUE(letto->ModStrutt.empty());
    EXPECT_EQ(letto->Normative, r->Normative);
    EXPECT_EQ(letto->metodo, r->metodo);
    // Saved again, the description typed now stays.
    letto->ModStrutt = {"Telaio spaziale in c.a.", ""};
    SalvaFileRelazione(f, *letto, e);
    auto riletto = std::make_unique<TOvrum>();
    LeggiFileRelazione(f, *riletto, e);
    EXPECT_EQ(riletto->ModStrutt, letto->ModStrutt);
}

// Version 3 ended with the model's description: its members'
// serviceability limits read as the code's default preferences give them,
// whatever the record held before; saved again, the file keeps them.
TEST(FileRelazione, Versione3ConILimitiDellePreferenze)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, EditoriPieni());
    auto b = Bytes(f);
    b[16] = 3;
    b.resize(b.size() - LimitiNelFile);
    Scrivi(f, b);
    auto letto = std::make_unique<TOvrum>(*r);
    TEditoriRelazione e;
    const auto esito = LeggiFileRelazione(f, *letto, e);
    EXPECT_EQ(esito.versione, 3);
    EXPECT_EQ(letto->ModStrutt, r->ModStrutt);
    EXPECT_EQ(letto->LimitiSLE, LimitiPredefiniti2018());
    letto->LimitiSLE[report::FR_Platea][1].fessura = 0.25f;
    SalvaFileRelazione(f, *letto, e);
    auto riletto = std::make_unique<TOvrum>();
    LeggiFileRelazione(f, *riletto, e);
    EXPECT_EQ(riletto->LimitiSLE, letto->LimitiSLE);
}

TEST(FileRelazione, RiepilogoAccantoRifiutatoDetto)
{
    cartella_prova::TCartellaProva d;
    auto r = RecordPieno();
    const fs::path f = d / "Archivio.rgc";
    SalvaFileRelazione(f, *r, {});
    report::TStatiLimite sl;
    ASSERT_TRUE(sl.LeggiFile(FileRiepilogoRelazione(f)));
    EXPECT_EQ(sl, r->SL);
    fs::remove(FileRiepilogoRelazione(f));
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione e;
    const auto esito = LeggiFileRelazione(f, *letto, e);
    EXPECT_FALSE(esito.riepilogoLetto);
    EXPECT_FALSE(esito.motivoRiepilogo.empty());
    EXPECT_EQ(letto->SL, report::TStatiLimite{});
    EXPECT_EQ(letto->Loc, r->Loc);
}

// ---------------------------------------------------------------------------
// Work folder and archive

TEST(ArchivioRelazione, NomiDeiFileDiLavoro)
{
    struct { const char* f; const char* n; } casi[] = {
        {"Archivio.rgc", "Archivio.rgc"},
        {"Archivio.rgc.ovrum", "Archivio.rgc.ovrum"},
        {"Archivio.rgc.Relazione.rtf", "Archivio.rgc.Relazione.rtf"},
        {"Ovrum.calcolazione", "Ovrum.calcolazione"},
        {"Stratigrafia 1.bmp", "Stratigrafia 1.bmp"},
        {"casa.bmp", "casa.bmp"},
        {"foto.casa.bmp", "Archivio.rgc.casa.bmp"},
        {"Vecchio.rgc", "Archivio.rgc"},
        {"Vecchio.rgc.rtf", "Archivio.rgc.Relazione.rtf"},
        {"Vecchio.RelMater.rtf", "Archivio.rgc.RelMater.rtf"},
        {"Casa.Preview.bmp", "Casa.Preview.bmp"},
        {"Tetto.neve.nev", "Archivio.rgc.neve.nev"},
        {"Dati.KALDER", "Dati.KALDER"},
        {"senzapunto", "senzapunto"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(NomeFileLavoroInArchivio(c.f), c.n) << c.f;
    EXPECT_EQ(NomeArchivioProposto(true, "Casa", ""), "Casa.rgc");
    // The name the report is looked for by when the project opens it again.
    EXPECT_EQ(NomeArchivioProposto(true, "Casa.v2", ""), "Casa.v2.rgc");
    EXPECT_EQ(NomeArchivioProposto(false, "Casa", "/a/Altro.rgc"), "/a/Altro.rgc");
}

TEST(ArchivioRelazione, SalvaConNomeIlFileZipDellaCartella)
{
    cartella_prova::TCartellaProva d;
    const auto c = TCartelleRelazione::DaArchivio(d / "Archivio.mvq");
    CreaCartellaLavoro(c);
    Scrivi(c.CartellaLavoro / "Strutt3D.bmp", {1, 2, 3});
    Scrivi(c.CartellaLavoro / "foto.casa.bmp", {4, 5});
    Scrivi(c.CartellaLavoro / "Ovrum.calcolazione", {6});
    auto r = RecordPieno();
    const auto ed = EditoriPieni();
    const fs::path arch = d / "Casa.rgc";
    ASSERT_TRUE(SalvaConNome(arch, true, c, *r, ed));
    const std::set<std::string> attesi = {"Archivio.rgc", "Archivio.rgc.ovrum", "Strutt3D.bmp",
                                          "Archivio.rgc.casa.bmp", "Ovrum.calcolazione"};
    std::set<std::string> cartella;
    for (const auto& e : fs::directory_iterator(c.CartellaLavoro)) cartella.insert(e.path().filename().string());
    EXPECT_EQ(cartella, attesi);
    // Read by the system's unzip, not by our reader.
    std::set<std::string> voci;
    std::istringstream ss(Esegui("unzip -Z1 '" + arch.string() + "'"));
    for (std::string l; std::getline(ss, l);) voci.insert(l);
    EXPECT_EQ(voci, attesi);
    const fs::path estratti = d / "estratti";
    fs::create_directories(estratti);
    ASSERT_EQ(std::system(("unzip -qq '" + arch.string() + "' -d '" + estratti.string() + "'").c_str()), 0);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    const auto esito = LeggiFileRelazione(estratti / "Archivio.rgc", *letto, edLetti);
    EXPECT_TRUE(esito.riepilogoLetto);
    SenzaCampiNonSalvati(*r);
    EXPECT_TRUE(*letto == *r);
    EXPECT_EQ(edLetti, ed);
    report::TStatiLimite sl;
    ASSERT_TRUE(sl.LeggiFile(estratti / "Archivio.rgc.ovrum"));
    EXPECT_EQ(sl, r->SL);

    // A second save replaces the archive: a file gone from the folder is gone from it.
    fs::remove(c.CartellaLavoro / "Strutt3D.bmp");
    ASSERT_TRUE(SalvaConNome(arch, false, c, *r, ed));
    EXPECT_EQ(Esegui("unzip -Z1 '" + arch.string() + "'").find("Strutt3D.bmp"), std::string::npos);
    // Another extension writes the data file and no archive; a cancelled dialog too.
    fs::remove(c.NomeFileDati);
    EXPECT_FALSE(SalvaConNome(d / "Casa.zip", true, c, *r, ed));
    EXPECT_TRUE(fs::exists(c.NomeFileDati));
    EXPECT_FALSE(fs::exists(d / "Casa.zip"));
    EXPECT_FALSE(SalvaConNome({}, true, c, *r, ed));
    EliminaCartellaLavoro(c);
    EXPECT_FALSE(fs::exists(c.CartellaLavoro));
}

namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Contenuto(const fs::path& cartella)
{
    std::map<std::string, std::vector<uint8_t>> m;
    for (const auto& e : fs::directory_iterator(cartella))
        m[e.path().filename().string()] = e.is_regular_file() ? Bytes(e.path()) : std::vector<uint8_t>{};
    return m;
}

std::vector<uint8_t> Dati(std::size_t n, int seme)
{
    std::vector<uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 31 + static_cast<std::size_t>(seme)) % 251);
    return b;
}

} // namespace

// Saved under a new name, the attachments whose names do not fit the
// archive's are renamed, and the record follows them: the archive opened
// in another session gives the record and every work file back, byte for
// byte, and each named attachment is there.
TEST(ArchivioRelazione, RiapertoConGliAllegati)
{
    cartella_prova::TCartellaProva d;
    const auto c = TCartelleRelazione::DaArchivio(d / "prima" / "Archivio.mvq");
    CreaCartellaLavoro(c);
    const auto foto = Dati(5000, 1), neve = Dati(300, 2), strutt = Dati(700, 3);
    Scrivi(c.CartellaLavoro / "foto.casa.bmp", foto);
    Scrivi(c.CartellaLavoro / "Tetto.neve.nev", neve);
    Scrivi(c.CartellaLavoro / "Strutt3D.bmp", strutt);
    auto r = RecordPieno();
    r->DescrGeom.Liv[0].Immagine = "foto.casa.bmp";
    r->Azioni.AzTerm.Immagine_2 = "foto.casa.bmp";
    r->Azioni.CarNeve.FileNeve = "Tetto.neve.nev";
    r->DescrGeom.Sez[1].Immagine = "Strutt3D.bmp";
    const auto ed = EditoriPieni();
    const fs::path arch = d / "Casa.rgc";
    ASSERT_TRUE(SalvaConNome(arch, true, c, *r, ed));
    EXPECT_EQ(r->DescrGeom.Liv[0].Immagine, "Archivio.rgc.casa.bmp");
    EXPECT_EQ(r->Azioni.AzTerm.Immagine_2, "Archivio.rgc.casa.bmp");
    EXPECT_EQ(r->Azioni.CarNeve.FileNeve, "Archivio.rgc.neve.nev");
    EXPECT_EQ(r->DescrGeom.Sez[1].Immagine, "Strutt3D.bmp");
    const auto salvati = Contenuto(c.CartellaLavoro);

    // Another session: its work folder holds the import's own picture.
    const auto c2 = TCartelleRelazione::DaArchivio(d / "dopo" / "Archivio.mvq");
    CreaCartellaLavoro(c2);
    Scrivi(c2.CartellaLavoro / "Strutt3D.bmp", {9});
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    const auto esito = ApriArchivioRelazione(arch, c2, *letto, edLetti);
    EXPECT_TRUE(esito.riepilogoLetto);
    SenzaCampiNonSalvati(*r);
    EXPECT_TRUE(*letto == *r);
    EXPECT_EQ(edLetti, ed);
    EXPECT_EQ(Contenuto(c2.CartellaLavoro), salvati);
    EXPECT_EQ(Bytes(c2.CartellaLavoro / letto->DescrGeom.Liv[0].Immagine), foto);
    EXPECT_EQ(Bytes(c2.CartellaLavoro / letto->Azioni.CarNeve.FileNeve), neve);
    EXPECT_EQ(Bytes(c2.CartellaLavoro / "Strutt3D.bmp"), strutt);
    EXPECT_FALSE(fs::exists(d / "dopo" / "Ovrum.apertura"));
}

// A report reopened beside its project once the project changed: what the
// calculation used and no panel edits (the hazard, the combinations, the
// model's kind of analysis) is the project's; what the engineer may have
// chosen (site, kind of analysis described) stays and is told as
// different. The engineer's own texts stay. Nothing changed, nothing said.
TEST(ArchivioRelazione, RiapertoConIDatiDelProgetto)
{
    cartella_prova::TCartellaProva d;
    const auto c = TCartelleRelazione::DaArchivio(d / "salvato" / "Archivio.mvq");
    CreaCartellaLavoro(c);
    auto salvato = std::make_unique<TOvrum>();
    InizializzaRelazione(*salvato, vantor::TNormativa::DM2018, nullptr);
    salvato->Loc.Comune = "Reggio di Calabria";
    salvato->Loc.Lat = 38.11f;
    salvato->Loc.Long = 15.65f;
    salvato->tipoAnOrizz = 3;
    salvato->NumCombFisse_SLV_SLC = 16;
    salvato->Sogg.Committente = "Mario Rossi";
    ScriviPericolosita(*salvato, SS_SLV, {475, 0.25, 2.4, 0.35});
    TEditoriRelazione ed;
    const fs::path arch = d / "Casa.rgc";
    ASSERT_TRUE(SalvaConNome(arch, true, c, *salvato, ed));

    struct {
        const char* caso;
        std::function<void(TOvrum&)> progetto;
        std::vector<std::string> presi, diversi;
        std::string avviso;
    } casi[] = {
        {"progetto invariato", [](TOvrum&) {}, {}, {}, ""},
        {"progetto cambiato",
         [](TOvrum& p) {
             ScriviPericolosita(p, SS_SLV, {475, 0.30, 2.5, 0.36});
             p.NumCombFisse_SLV_SLC = 32;
             p.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
             p.Loc.Lat = 38.20f;
             p.tipoAnOrizz = 4;
             p.Sogg.Committente = "";
         },
         {"pericolosità sismica", "combinazioni", "tipo di analisi"},
         {"sito", "tipo di analisi"},
         "Aggiornati dal progetto: pericolosità sismica, combinazioni e tipo di analisi. Diversi dal progetto, da "
         "controllare: sito e tipo di analisi."},
    };
    int n = 0;
    for (const auto& k : casi) {
        const auto c2 = TCartelleRelazione::DaArchivio(d / ("riaperto" + std::to_string(++n)) / "Archivio.mvq");
        CreaCartellaLavoro(c2);
        auto importato = std::make_unique<TOvrum>(*salvato);
        k.progetto(*importato);
        auto r = std::make_unique<TOvrum>(*importato);
        TEditoriRelazione ed2;
        const auto esito = RiapriRelazioneDelProgetto(arch, c2, *importato, ed, {}, *r, ed2);
        EXPECT_EQ(esito.datiDalProgetto, k.presi) << k.caso;
        EXPECT_EQ(esito.datiDiversi, k.diversi) << k.caso;
        EXPECT_EQ(esito.avviso, k.avviso) << k.caso;
        EXPECT_EQ(LeggiPericolosita(*r, SS_SLV), LeggiPericolosita(*importato, SS_SLV)) << k.caso;
        EXPECT_EQ(r->NumCombFisse_SLV_SLC, importato->NumCombFisse_SLV_SLC) << k.caso;
        EXPECT_EQ(r->TipoAnalisiOriz, importato->TipoAnalisiOriz) << k.caso;
        EXPECT_EQ(r->Loc.Lat, 38.11f) << k.caso;
        EXPECT_EQ(r->tipoAnOrizz, 3) << k.caso;
        EXPECT_EQ(r->Sogg.Committente, "Mario Rossi") << k.caso;
    }
}

// A report reopened beside a changed project shows the plans and the
// structure's view the import has just drawn, never the archive's copies of
// the same names; said so when they differed. When the project's storeys
// are others the pages follow them, named as different.
TEST(ArchivioRelazione, RiapertoConLePianteDelProgetto)
{
    cartella_prova::TCartellaProva d;
    const auto c = TCartelleRelazione::DaArchivio(d / "salvato" / "Archivio.mvq");
    CreaCartellaLavoro(c);
    auto salvato = std::make_unique<TOvrum>();
    InizializzaRelazione(*salvato, vantor::TNormativa::DM2018, nullptr);
    auto piani = [](TOvrum& r, std::vector<std::string> nomi) {
        r.DescrGeom.NumeroLiv = static_cast<int32_t>(nomi.size());
        r.DescrGeom.NumLineeLiv.assign(nomi.size() + 1, 0);
        for (std::size_t s = 0; s < nomi.size(); ++s)
            r.DescrGeom.Liv[s] = {{}, nomi[s], nomi[s] + ".bmp"};
    };
    piani(*salvato, {"Terra", "Primo"});
    salvato->DescrGeom.Liv[0].Descr = {"Descrizione del piano terra"};
    auto b = [](const char* t) { return std::vector<uint8_t>(t, t + std::strlen(t)); };
    Scrivi(c.CartellaLavoro / "Terra.bmp", b("terra salvata"));
    Scrivi(c.CartellaLavoro / "Primo.bmp", b("primo salvato"));
    Scrivi(c.CartellaLavoro / FileVista3D, b("vista salvata"));
    TEditoriRelazione ed;
    const fs::path arch = d / "Casa.rgc";
    ASSERT_TRUE(SalvaConNome(arch, true, c, *salvato, ed));

    struct {
        const char* caso;
        std::vector<std::string> piani;
        std::vector<std::vector<uint8_t>> disegni; // Terra, Primo, vista
        std::vector<std::string> presi, diversi;
        std::string avviso;
    } casi[] = {
        {"piante cambiate",
         {"Terra", "Primo"},
         {b("terra nuova"), b("primo salvato"), b("vista nuova")},
         {"piante dei piani e viste della struttura"},
         {},
         "Aggiornati dal progetto: piante dei piani e viste della struttura."},
        {"un piano in più",
         {"Terra", "Primo", "Secondo"},
         {b("terra salvata"), b("primo salvato"), b("vista salvata")},
         {},
         {"piani"},
         "Diversi dal progetto, da controllare: piani. Piani nuovi, pagine vuote: Secondo."},
    };
    int n = 0;
    for (const auto& k : casi) {
        const auto c2 = TCartelleRelazione::DaArchivio(d / ("riaperto" + std::to_string(++n)) / "Archivio.mvq");
        CreaCartellaLavoro(c2);
        auto importato = std::make_unique<TOvrum>(*salvato);
        piani(*importato, k.piani);
        const fs::path f[] = {c2.CartellaLavoro / "Terra.bmp", c2.CartellaLavoro / "Primo.bmp",
                              c2.CartellaLavoro / FileVista3D};
        for (int i = 0; i < 3; ++i) Scrivi(f[i], k.disegni[static_cast<std::size_t>(i)]);
        auto r = std::make_unique<TOvrum>(*importato);
        TEditoriRelazione ed2;
        const auto esito = RiapriRelazioneDelProgetto(arch, c2, *importato, ed, {}, *r, ed2);
        EXPECT_EQ(esito.datiDalProgetto, k.presi) << k.caso;
        EXPECT_EQ(esito.datiDiversi, k.diversi) << k.caso;
        EXPECT_EQ(esito.avviso, k.avviso) << k.caso;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes(f[i]), k.disegni[static_cast<std::size_t>(i)]) << k.caso << i;
        EXPECT_EQ(r->DescrGeom.NumeroLiv, static_cast<int32_t>(k.piani.size())) << k.caso;
        EXPECT_EQ(r->DescrGeom.Liv[0].Descr, salvato->DescrGeom.Liv[0].Descr) << k.caso;
    }
}

// The levels' pages of a reopened report on the project's storeys: each
// page with its storey by name, a renamed storey with the page of its old
// name, a new one empty with its plan, the pages of storeys taken away
// after the project's, nothing of the engineer's lost; page k's line count
// in element k + 1.
TEST(ArchivioRelazione, PagineDeiPianiSuiPianiDelProgetto)
{
    struct TPag {
        std::string nome, immagine, testo;
    };
    auto geom = [](const std::vector<TPag>& pag) {
        TDescrGeom g;
        g.NumeroLiv = static_cast<int32_t>(pag.size());
        g.NumLineeLiv.assign(pag.size() + 1, 0);
        for (std::size_t k = 0; k < pag.size(); ++k) {
            g.Liv[k].NomeLiv = pag[k].nome;
            g.Liv[k].Immagine = pag[k].immagine;
            if (!pag[k].testo.empty()) {
                g.Liv[k].Descr = {pag[k].testo, ""};
                g.NumLineeLiv[k + 1] = 1;
            }
        }
        return g;
    };
    const std::vector<TPag> salvate{{"Fondazione", "Fondazione.bmp", "Travi rovesce"},
                                    {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"},
                                    {"Piano 2", "Piano 2.bmp", "Copertura piana"}};
    struct {
        const char* caso;
        std::vector<TPag> progetto, attese;
        std::vector<std::string> nuovi, tolti;
        std::vector<std::pair<std::string, std::string>> rinominati;
        std::string avviso;
    } casi[] = {
        {"piano aggiunto in mezzo",
         {{"Fondazione", "Fondazione.bmp", ""}, {"Piano 1", "Piano 1.bmp", ""}, {"Ammezzato", "Ammezzato.bmp", ""},
          {"Piano 2", "Piano 2.bmp", ""}},
         {{"Fondazione", "Fondazione.bmp", "Travi rovesce"}, {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"},
          {"Ammezzato", "Ammezzato.bmp", ""}, {"Piano 2", "Piano 2.bmp", "Copertura piana"}},
         {"Ammezzato"}, {}, {},
         "Piani nuovi, pagine vuote: Ammezzato."},
        {"piano tolto",
         {{"Fondazione", "Fondazione.bmp", ""}, {"Piano 2", "Piano 2.bmp", ""}},
         {{"Fondazione", "Fondazione.bmp", "Travi rovesce"}, {"Piano 2", "Piano 2.bmp", "Copertura piana"},
          {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"}},
         {}, {"Piano 1"}, {},
         "Pagine di piani non più nel progetto, in coda: Piano 1."},
        {"piano rinominato",
         {{"Fondazione", "Fondazione.bmp", ""}, {"Piano 1", "Piano 1.bmp", ""}, {"Copertura", "Copertura.bmp", ""}},
         {{"Fondazione", "Fondazione.bmp", "Travi rovesce"}, {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"},
          {"Copertura", "Copertura.bmp", "Copertura piana"}},
         {}, {}, {{"Piano 2", "Copertura"}},
         "Pagine dei piani rinominati: Piano 2 ora Copertura."},
        {"pagina rinominata dall'ingegnere",
         {{"Fondazione", "Fondazione.bmp", ""}, {"Piano 1", "Piano 1.bmp", ""}, {"Piano 2", "Piano 2.bmp", ""}},
         {{"Fondazione", "Fondazione.bmp", "Travi rovesce"}, {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"},
          {"Ultimo impalcato", "Piano 2.bmp", "Copertura piana"}},
         {}, {}, {},
         ""},
        {"piani riordinati e un nome ripetuto",
         {{"Piano 2", "Piano 2.bmp", ""}, {"Fondazione", "Fondazione.bmp", ""}, {"Piano 2", "Piano 2_2.bmp", ""}},
         {{"Piano 2", "Piano 2.bmp", "Copertura piana"}, {"Fondazione", "Fondazione.bmp", "Travi rovesce"},
          {"Piano 2", "Piano 2_2.bmp", ""}, {"Piano 1", "Rilievo.bmp", "Solaio in laterocemento"}},
         {"Piano 2"}, {"Piano 1"}, {},
         "Piani nuovi, pagine vuote: Piano 2. Pagine di piani non più nel progetto, in coda: Piano 1."},
    };
    for (const auto& k : casi) {
        auto pagine = salvate;
        if (std::string(k.caso) == "pagina rinominata dall'ingegnere")
            pagine[2].nome = "Ultimo impalcato";  // "Rinomina pagina"; its plan still the storey's
        TDescrGeom g = geom(pagine);
        g.Larg = "12.00";
        const auto esito = RimappaPaginePiani(geom(k.progetto), g);
        const TDescrGeom attesa = geom(k.attese);
        EXPECT_EQ(g.NumeroLiv, attesa.NumeroLiv) << k.caso;
        EXPECT_EQ(g.NumLineeLiv, attesa.NumLineeLiv) << k.caso;
        for (std::size_t s = 0; s < TDescrGeom::MaxViste; ++s) EXPECT_EQ(g.Liv[s], attesa.Liv[s]) << k.caso << " " << s;
        EXPECT_EQ(g.Larg, "12.00") << k.caso;
        EXPECT_EQ(esito.nuovi, k.nuovi) << k.caso;
        EXPECT_EQ(esito.tolti, k.tolti) << k.caso;
        EXPECT_EQ(esito.rinominati, k.rinominati) << k.caso;
        EXPECT_TRUE(esito.persi.empty()) << k.caso;
        EXPECT_EQ(AvvisoPaginePiani(esito), k.avviso) << k.caso;
    }
    // Thirty storeys in the project and the page of a storey taken away:
    // the report holds 30 pages, the one left over is named, not kept.
    std::vector<TPag> trenta;
    for (int s = 0; s < TDescrGeom::MaxViste; ++s)
        trenta.push_back({"P" + std::to_string(s), "P" + std::to_string(s) + ".bmp", ""});
    std::vector<TPag> conVecchio{{"Vecchio", "Vecchio.bmp", "testo"}};
    conVecchio.insert(conVecchio.end(), trenta.begin(), trenta.end() - 1);
    TDescrGeom g = geom(conVecchio);
    const auto esito = RimappaPaginePiani(geom(trenta), g);
    EXPECT_EQ(g.NumeroLiv, TDescrGeom::MaxViste);
    EXPECT_EQ(g.NumLineeLiv.size(), static_cast<std::size_t>(TDescrGeom::MaxViste) + 1);
    EXPECT_EQ(g.Liv[29].NomeLiv, "P29");
    EXPECT_EQ(esito.nuovi, std::vector<std::string>{"P29"});
    EXPECT_EQ(esito.persi, std::vector<std::string>{"Vecchio"});
    EXPECT_EQ(AvvisoPaginePiani(esito), "Piani nuovi, pagine vuote: P29. Pagine di piani non più nel progetto oltre "
                                        "le 30, non riprese: Vecchio.");
}

// A work folder left by an earlier report that cannot be emptied (here a
// file that refuses deletion) is refused with the Italian reason rather
// than left to mix its files into the new report; once it can be emptied
// the folder is made empty.
TEST(ArchivioRelazione, CartellaPrecedenteNonSvuotataRifiutata)
{
    cartella_prova::TCartellaProva d;
    const auto c = TCartelleRelazione::DaArchivio(d / "Archivio.mvq");
    CreaCartellaLavoro(c);
    const fs::path vecchio = c.CartellaLavoro / "Archivio.rgc.vecchia.bmp";
    Scrivi(vecchio, {1, 2, 3});
    Scrivi(c.CartellaLavoro / "altro.bmp", {4});
    if (std::system(("chattr +i '" + vecchio.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr non disponibile";
    struct TSblocca {
        fs::path p;
        void operator()() const { (void)std::system(("chattr -i '" + p.string() + "' 2>/dev/null").c_str()); }
        ~TSblocca() { (*this)(); }
    } sblocca{vecchio};
    try {
        CreaCartellaLavoro(c);
        ADD_FAILURE() << "a folder not emptied was taken";
    } catch (const vantor::EErroreIO& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Impossibile svuotare la cartella di lavoro della relazione " +
                                                  c.CartellaLavoro.string() + " lasciata da una relazione precedente",
                                              0),
                  0u)
            << e.what();
    }
    sblocca();
    CreaCartellaLavoro(c);
    EXPECT_TRUE(fs::is_directory(c.CartellaLavoro));
    EXPECT_TRUE(fs::is_empty(c.CartellaLavoro));
}

// An archive that cannot be opened whole is refused with its reason in
// Italian and changes nothing: the work folder keeps its files, the record
// and the editors their data, the archive its bytes, and no entry lands
// outside the folder, whatever its name says.
TEST(ArchivioRelazione, ArchivioDanneggiatoNonToccaNulla)
{
    cartella_prova::TCartellaProva d;
    // A sound archive to damage: the data file, the summary, a picture.
    const auto c0 = TCartelleRelazione::DaArchivio(d / "sorgente" / "Archivio.mvq");
    CreaCartellaLavoro(c0);
    auto r0 = RecordPieno();
    const auto ed0 = EditoriPieni();
    Scrivi(c0.CartellaLavoro / "foto.bmp", Dati(4000, 4));
    const fs::path sano = d / "Sano.rgc";
    ASSERT_TRUE(SalvaConNome(sano, true, c0, *r0, ed0));
    const auto buono = Bytes(sano);

    // Entries named to climb out of the folder or to an absolute path, the
    // same length as a harmless name so that only the name changes.
    const fs::path fuori = d / "fuori.bmp";
    const std::string assoluto = (d / "assoluto.bmp").string();
    auto conNome = [&](const std::string& nome) {
        const fs::path base = d / ("voce" + std::to_string(nome.size()));
        fs::create_directories(base);
        fs::copy(c0.CartellaLavoro, base, fs::copy_options::overwrite_existing);
        const std::string innocuo(nome.size(), 'q');
        Scrivi(base / innocuo, Dati(100, 5));
        fs::path a = base;
        a += ".zip";
        vantor::TOpzioniZip o;
        o.sottocartelle = false;
        vantor::ZipCreaDaCartella(a, base, o);
        auto b = Bytes(a);
        std::string t(b.begin(), b.end());
        for (std::size_t i = t.find(innocuo); i != std::string::npos; i = t.find(innocuo, i + 1))
            t.replace(i, innocuo.size(), nome);
        return std::vector<uint8_t>(t.begin(), t.end());
    };
    auto troncato = buono;
    troncato.resize(buono.size() / 2);
    auto alterato = buono;
    alterato[60] ^= 0x5A; // inside the first entry's data
    const auto conDatiGuasti = [&] {
        const fs::path base = d / "guasto";
        fs::create_directories(base);
        Scrivi(base / "Archivio.rgc", Dati(900, 6));
        vantor::ZipCreaDaCartella(d / "guasto.zip", base, {});
        return Bytes(d / "guasto.zip");
    }();
    const auto senzaDati = [&] {
        const fs::path base = d / "senzadati";
        fs::create_directories(base);
        Scrivi(base / "foto.bmp", Dati(90, 7));
        vantor::ZipCreaDaCartella(d / "senzadati.zip", base, {});
        return Bytes(d / "senzadati.zip");
    }();
    const struct {
        const char* caso;
        std::vector<uint8_t> archivio;
    } casi[] = {
        {"troncato", troncato},
        {"dati alterati", alterato},
        {"voce che risale", conNome("../fuori.bmp")},
        {"voce assoluta", conNome(assoluto)},
        {"file dei dati illeggibile", conDatiGuasti},
        {"senza file dei dati", senzaDati},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        const auto c = TCartelleRelazione::DaArchivio(d / "sessione" / "Archivio.mvq");
        CreaCartellaLavoro(c);
        Scrivi(c.CartellaLavoro / "Strutt3D.bmp", Dati(800, 8));
        Scrivi(c.CartellaLavoro / "foto.bmp", Dati(10, 9));
        const auto prima = Contenuto(c.CartellaLavoro);
        const fs::path arch = d / "Casa.rgc";
        Scrivi(arch, k.archivio);
        auto r = RecordPieno();
        r->Oggetto = {"L'oggetto di questa sessione", ""};
        const TOvrum copia = *r;
        auto ed = EditoriPieni();
        std::string messaggio;
        try {
            ApriArchivioRelazione(arch, c, *r, ed);
        } catch (const vantor::EFileDanneggiato& e) {
            messaggio = e.what();
        }
        EXPECT_EQ(messaggio.rfind("La relazione Casa.rgc non si può aprire: ", 0), 0u) << messaggio;
        EXPECT_NE(messaggio.find("L'archivio resta com'è sul disco."), std::string::npos) << messaggio;
        EXPECT_EQ(Contenuto(c.CartellaLavoro), prima);
        EXPECT_TRUE(*r == copia);
        EXPECT_EQ(ed, ed0);
        EXPECT_EQ(Bytes(arch), k.archivio);
        EXPECT_FALSE(fs::exists(fuori));
        EXPECT_FALSE(fs::exists(assoluto));
        EXPECT_FALSE(fs::exists(d / "sessione" / "Ovrum.apertura"));
        EliminaCartellaLavoro(c);
    }
}

// "Cancella immagine" deletes the caption's picture from the work folder
// and nothing else: a caption read from an archive that names a path
// outside the folder deletes nothing.
TEST(ImmaginiAllegate, CancellaSoloNellaCartellaDiLavoro)
{
    cartella_prova::TCartellaProva d;
    const fs::path lavoro = d / "Ovrum";
    fs::create_directories(lavoro);
    Scrivi(d / "fuori.bmp", {1});
    const std::string assoluto = (d / "fuori.bmp").string();
    const struct {
        std::string didascalia;
        bool cancellata; // foto.bmp gone from the work folder
    } casi[] = {
        {"foto.bmp", true}, {"../fuori.bmp", false}, {assoluto, false}, {"...", false}, {"", false}, {"..", false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.didascalia);
        Scrivi(lavoro / "foto.bmp", {2});
        TPannelliOvrum p;
        p.Testi["StaticText9"] = k.didascalia;
        CancellaImmagine(lavoro, p, "StaticText9");
        EXPECT_EQ(p.Testo("StaticText9"), "...");
        EXPECT_EQ(fs::exists(lavoro / "foto.bmp"), !k.cancellata);
        EXPECT_TRUE(fs::exists(d / "fuori.bmp"));
        EXPECT_TRUE(fs::exists(lavoro));
    }
}

// "ALLEGA IMMAGINI": the folder's bitmaps become the result views in name
// order, a copy already in the work folder is kept, and each name the
// record stores (20 characters) finds its picture in the work folder.
TEST(ImmaginiAllegate, VisteDeiRisultatiDaUnaCartella)
{
    cartella_prova::TCartellaProva d;
    const fs::path lavoro = d / "Ovrum", scelta = d / "viste";
    fs::create_directories(lavoro);
    fs::create_directories(scelta);
    Scrivi(scelta / "a.bmp", Dati(50, 1));
    Scrivi(scelta / "b.BMP", Dati(60, 2));
    Scrivi(scelta / "note.txt", Dati(5, 3));
    Scrivi(scelta / "Vista_del_telaio_corto.bmp", Dati(70, 4)); // 26 characters
    Scrivi(scelta / "Vista_del_telaio_lungo.bmp", Dati(80, 5));
    Scrivi(lavoro / "a.bmp", Dati(40, 6)); // attached before: kept
    auto p = PannelliIniziali();
    EXPECT_EQ(AllegaImmaginiViste(scelta, lavoro, p), "");
    const std::vector<std::string> attese = {"Vista_del_telaio.bmp", "Vista_del_tela~2.bmp", "a.bmp", "b.BMP"};
    EXPECT_EQ(p.VociDi("CheckListBox6"), attese);
    EXPECT_EQ(p.VociDi("TabControl9"), attese);
    EXPECT_EQ(p.SpunteDi("CheckListBox6"), std::vector<bool>(4, true));
    EXPECT_EQ(p.Indice("TabControl9"), 0);
    EXPECT_EQ(Bytes(lavoro / "a.bmp"), Dati(40, 6));
    auto r = std::make_unique<TOvrum>();
    EditToVar(p, *r);
    ASSERT_EQ(r->SommRisult.NumeroViste, 4);
    const std::vector<std::vector<uint8_t>> dati = {Dati(70, 4), Dati(80, 5), Dati(40, 6), Dati(60, 2)};
    for (int i = 0; i < 4; ++i) {
        const auto& n = r->SommRisult.ImmViste[static_cast<std::size_t>(i)];
        EXPECT_EQ(n, attese[static_cast<std::size_t>(i)]);
        EXPECT_LE(n.size(), 20u);
        EXPECT_EQ(Bytes(lavoro / n), dati[static_cast<std::size_t>(i)]) << n;
    }
    EXPECT_FALSE(fs::exists(lavoro / "note.txt"));
    EXPECT_EQ(NomeVistaInCartella("Vista_del_telaio_lungo.bmp", {"Vista_del_telaio.bmp", "Vista_del_tela~2.bmp"}),
              "Vista_del_tela~3.bmp");

    // More bitmaps than the summary holds: the first 1 000 listed, unticked.
    const fs::path molte = d / "molte";
    fs::create_directories(molte);
    for (int i = 0; i <= TRisultati::MaxViste; ++i) Scrivi(molte / ("v" + std::to_string(10000 + i) + ".bmp"), {1});
    const fs::path lavoro2 = d / "Ovrum2";
    fs::create_directories(lavoro2);
    auto q = PannelliIniziali();
    const std::string m = AllegaImmaginiViste(molte, lavoro2, q);
    EXPECT_EQ(m.rfind("Si possono allegare al più 1000 viste", 0), 0u) << m;
    EXPECT_EQ(q.VociDi("CheckListBox6").size(), 1000u);
    EXPECT_EQ(q.VociDi("CheckListBox6").back(), "v10999.bmp");
    EXPECT_EQ(q.SpunteDi("CheckListBox6"), std::vector<bool>(1000, false));
    EXPECT_FALSE(fs::exists(lavoro2 / "v11000.bmp"));
}

// Views attached again from another folder: each text goes with the view
// of its name, the text being typed included; a new view starts empty and
// the text of a view no longer listed is dropped.
TEST(ImmaginiAllegate, TestiDelleVisteSeguonoIlNome)
{
    using VS = std::vector<std::string>;
    cartella_prova::TCartellaProva d;
    const fs::path lavoro = d / "Ovrum", prima = d / "prima", dopo = d / "dopo";
    for (const auto& c : {lavoro, prima, dopo}) fs::create_directories(c);
    Scrivi(prima / "Pilastri.bmp", Dati(50, 1));
    Scrivi(prima / "Travi.bmp", Dati(60, 2));
    Scrivi(dopo / "Travi.bmp", Dati(80, 4));
    Scrivi(dopo / "Zattera.bmp", Dati(70, 3));
    auto p = PannelliIniziali();
    auto r = std::make_unique<TOvrum>();
    ASSERT_EQ(AllegaVisteRisultati(prima, lavoro, p, *r), "");
    ASSERT_EQ(p.VociDi("TabControl9"), (VS{"Pilastri.bmp", "Travi.bmp"}));
    p.Righe["RichEdit32"] = {"Sforzo normale nei pilastri"};
    ScegliVista(p, *r, 1);
    p.Righe["RichEdit32"] = {"Momenti nelle travi", "di piano"};
    ScegliVista(p, *r, 0);
    p.Righe["RichEdit32"] = {"Sforzo normale e momenti nei pilastri"}; // being typed

    // "Travi.bmp" moves from the second place to the first.
    ASSERT_EQ(AllegaVisteRisultati(dopo, lavoro, p, *r), "");
    ASSERT_EQ(p.VociDi("TabControl9"), (VS{"Travi.bmp", "Zattera.bmp"}));
    EXPECT_EQ(Bytes(lavoro / "Travi.bmp"), Dati(60, 2)) << "the work folder's copy is kept";
    EXPECT_EQ(p.Indice("TabControl9"), 0);
    EXPECT_EQ(p.Linee("RichEdit32"), (VS{"Momenti nelle travi", "di piano"}));
    ScegliVista(p, *r, 1);
    EXPECT_TRUE(p.Linee("RichEdit32").empty());
    EditToVar(p, *r);
    const auto& sr = r->SommRisult;
    ASSERT_EQ(sr.NumeroViste, 2);
    EXPECT_EQ(sr.ImmViste[0], "Travi.bmp");
    EXPECT_EQ(sr.NumLineeVis[1], 2);
    EXPECT_EQ(sr.NumLineeVis[2], 0);
    EXPECT_EQ(sr.DescrVis[0][0], "Momenti nelle travi");
    for (const auto& v : sr.DescrVis)
        for (const auto& l : v) EXPECT_EQ(l.find("pilastri"), std::string::npos) << l;

    // A folder without bitmaps changes nothing and says why.
    const fs::path vuota = d / "vuota";
    fs::create_directories(vuota);
    Scrivi(vuota / "note.txt", Dati(5, 3));
    const auto pPrima = p;
    const auto rPrima = std::make_unique<TOvrum>(*r);
    EXPECT_EQ(AllegaVisteRisultati(vuota, lavoro, p, *r),
              "La cartella " + vuota.string() + " non contiene immagini bitmap (*.bmp): le viste allegate restano come sono.");
    EXPECT_TRUE(p == pPrima);
    EXPECT_TRUE(*r == *rPrima);

    // Back to the first folder: "Pilastri.bmp" is new to the list again.
    p.Righe["RichEdit32"] = {"Pressioni sotto la zattera"};
    ASSERT_EQ(AllegaVisteRisultati(prima, lavoro, p, *r), "");
    EXPECT_TRUE(p.Linee("RichEdit32").empty());
    ScegliVista(p, *r, 1);
    EXPECT_EQ(p.Linee("RichEdit32"), (VS{"Momenti nelle travi", "di piano"}));
}

// The stretched copy: its size by the fit, the source's corners at the
// target's corners, in memory only (before, it was also written as
// "temp.bmp" into the work folder, where the engineer may keep a picture of
// that name, and which may be read-only).
TEST(AdattaImmagini, CopiaStirata)
{
    vantor::TBitmap s(1376, 396, vantor::clWhite);
    s.SetPixel(0, 0, 0x0000FF);
    s.SetPixel(1375, 395, 0xFF0000);
    const auto b = AdattaBitmapIntestazione(s);
    EXPECT_EQ(b.Width(), 688);
    EXPECT_EQ(b.Height(), 198);
    EXPECT_EQ(b.Pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(b.Pixel(687, 197), 0xFF0000u);
    const auto p = AdattaImmagine600(vantor::TBitmap(300, 300));
    EXPECT_EQ(p.Width(), 600);
    EXPECT_EQ(p.Height(), 600);
}
