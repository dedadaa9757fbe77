#include "report/members/URelazione_VerifichePilastri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffatureSezione.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/members/URelazione_Verifiche.h"

namespace fs = std::filesystem;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;
using PFPil = checkdata::TColonnaPreFleSLU;
using TGPil = checkdata::TColonnaTaglioSLU;
using MCAPil = checkdata::TColonna_Mat_CA;

int CodiceNormaPil(const nubrel::TInputMovra& m)
{
    return static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
}

std::string SiglaPil(const nubrel::TInputMovra& m) { return CodiceNormaPil(m) == 3 ? "SLU" : "SLV"; }

void RigaPPil(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRPil(const std::string& t) { StampaRigaRtfTabulata(t); }

void SvuotaCellePil(int primo, int ultimo)
{
    for (int c = primo; c <= ultimo; ++c) {
        TestiCelle[static_cast<std::size_t>(c)].clear();
        UnioneCelle[static_cast<std::size_t>(c)] = false;
    }
}

// The reinforced-concrete columns of the chapters: composite sections have
// their own.
bool ColonnaCAPil(const checkdata::TColonna& c) { return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp; }

// Every reinforced-concrete column record in file order.
template <class F>
void PerOgniColonnaPil(F riga)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (ColonnaCAPil(*c))
            riga(i, *c);
    }
}

// Whether the column records can be printed for the check `eseguita` finds
// in a column: missing, stale or damaged records, or records where no
// column holds that check, give one line instead of the table.
template <class F>
bool ColonneUtilizzabiliPil(const nubrel::TInputMovra& m, int id, const std::string& verifica, F eseguita)
{
    return RecordCapitoloUtilizzabili(m, id, ".Colonne", "dei pilastri",
                                      verifica + " dei pilastri non eseguita: nessun pilastro ne riporta i risultati.",
                                      [&] {
                                          bool trovato = false;
                                          PerOgniColonnaPil([&](int64_t, const checkdata::TColonna& c) {
                                              trovato = trovato || eseguita(c);
                                          });
                                          return trovato;
                                      });
}

// `primoCentrato`..`ultimoCentrato`: the cells aligned with code 2.
// `dimensioneTabelle`: the table size of the report settings instead of
// the 6 points of the wide tables.
void ApriTabellaPil(std::initializer_list<int> larghezze, int primoCentrato = -1, int ultimoCentrato = -2,
                    bool dimensioneTabelle = false)
{
    int c = 0;
    for (int w : larghezze) {
        Colonna(c, w, c >= primoCentrato && c <= ultimoCentrato ? 2 : 1, c == 0);
        ++c;
    }
    if (dimensioneTabelle)
        ImpostaCarattereTabelle();
    else
        vantor::StampaCharSize = 6;
    vantor::Rtf_ApriTabella(true, 1, c, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
    SvuotaCellePil(0, MaxColonneTabella - 1);
}

void CelleComuniPil(const nubrel::TInputMovra& m, int64_t i, const checkdata::TColonna& c)
{
    std::string aste;
    ElencoNumeriAste(c.Aste, m, aste);
    TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
    TestiCelle[1] = aste;
    TestiCelle[2] = m.DatiGenModello.getNomePiano(c.Piano);
    TestiCelle[3] = FormatoRel("%d", c.Filo);
    TestiCelle[4] = FormatoRel("%d", c.Tipologia);
}

void LegendaIdentPil()
{
    RigaPPil("Pilastro\t\t: numerazione interna del pilastro;");
    RigaPPil("Asta\t\t: numerazione interna dell’asta;");
    RigaPPil("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPPil("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPPil("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
}

void LegendaCopPil()
{
    RigaPPil("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie");
    RigaPPil("\t\t  stessa del calcestruzzo;");
}

void LegendaEsitoPil()
{
    RigaPPil("Esito\t\t: Esito della verifica : V = VERIFICATA;");
    RigaPPil("\t\t\t\t     : NV = NON VERIFICATA;");
}

bool SoddisfattoPil(float s) { return std::isnan(s) || s >= 1.0f; }

// Bytes of the bending block's outcome codes: the check codes (0 passed)
// of stability and of the serviceability stresses and cracks
// (characteristic, frequent, quasi-permanent in a row), and the run flags.
constexpr std::size_t CodErrInstab = 2, CodErrTensRara = 5, CodErrFessRara = 8, VerInstabEseguita = 57,
                      TensEseEseguite = 58, VerCapDefEseguita = 68;

// The run flags the column checks leave in the bending block.
bool FlagSluPil(const checkdata::TColonna& c, std::size_t byte)
{
    return c.Mat_CA.PreFle(0).Bool(PFPil::EsitoVerificaSlu + byte);
}

} // namespace

// --- limit on the axial compression ------------------------------------------

void StampaSforzoAssialeNormalizzatoPilastri(const nubrel::TInputMovra& m)
{
    const int codice = CodiceNormaPil(m);
    StampaTitoloParagrafoNumerato(5, codice == 3 ? " Verifiche SLU - Sforzo Assiale Normalizzato."
                             : " Verifiche SLV - Resistenza massima a compressione sezione cls.");
    vantor::StampaBold = false;
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 300, "Verifica dello sforzo assiale",
                                [](const checkdata::TColonna& c) { return FlagSluPil(c, 61); }))
        return;
    const bool ntc = codice == 5 || codice == 6;
    LegendaIdentPil();
    LegendaCopPil();
    RigaRPil("Area Sezione\t: area della sezione trasversale;");
    if (ntc) {
        RigaPPil("NEd\t\t: sforzo normale a compressione massimo di calcolo;");
        RigaPPil("NRd\t\t: resistenza massima a compressione della sezione di solo calcestruzzo;");
    } else {
        RigaRPil("NSd\t\t: Sforzo Normale di calcolo;");
        RigaRPil(Rtf_Fs + "n" + Rtf_Ft + "d\t\t\t: sforzo assiale normalizzato;");
        RigaRPil(Rtf_Fs + "n" + Rtf_Ft + "\t\t\t: valore limite dello sforzo assiale normalizzato;");
    }
    LegendaEsitoPil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const int ultima = ntc ? 9 : 10;
    {
        TTabellaVer tab;
        ImpostaCarattereTabelle();
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            const auto pf = c.Mat_CA.PreFle(0);
            if (!pf.Bool(PFPil::EsitoVerificaSlu + 61))
                return;
            if (!tab.aperta) {
                if (ntc)
                    ApriTabellaPil({700, 500, 800, 500, 500, 500, 1000, 1000, 1000, 1000});
                else
                    ApriTabellaPil({700, 500, 800, 500, 500, 500, 1000, 1000, 1000, 1000, 1000});
                ImpostaCarattereTabelle();
                tab.aperta = true;
                const std::string comuni[7] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Cop [cm]",
                                               "Area Sezione [cm²]"};
                for (int k = 0; k < 7; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = comuni[k];
                if (ntc) {
                    TestiCelle[7] = "NEd [daN]";
                    TestiCelle[8] = "NRd [daN]";
                    TestiCelle[9] = "Esito";
                } else {
                    TestiCelle[7] = "NSd [daN]";
                    TestiCelle[8] = Rtf_Fs + "n" + Rtf_Ft + "d ";
                    TestiCelle[9] = Rtf_Fs + "n" + Rtf_Ft;
                    TestiCelle[10] = "Esito";
                }
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, ultima);
            }
            const bool passato = pf.B(PFPil::EsitoVerificaSlu + 4) == 0;
            if (!PianoStampato(c.Piano) || !FiltroEsitoElemento(passato))
                return;
            const auto v = c.Mat_CA.V();
            auto valore = [&](int k) {
                return v.Get<float>(MCAPil::Contr_Sf_Assiale_Norm + 4 * static_cast<std::size_t>(k)) + 0.0;
            };
            CelleComuniPil(m, i, c);
            TestiCelle[5] = FormatoRel("%1.1f", c.Cop + 0.0);
            TestiCelle[6] = InteroVer(valore(2));
            if (ntc) {
                TestiCelle[7] = InteroVer(valore(1));
                TestiCelle[8] = InteroVer(valore(0));
            } else {
                TestiCelle[7] = FormatoRel("%.2f", valore(3));
                TestiCelle[8] = FormatoRel("%.2f", valore(1));
                TestiCelle[9] = FormatoRel("%.2f", valore(0));
            }
            TestiCelle[static_cast<std::size_t>(ultima)] = passato ? "V" : "NV";
            vantor::Rtf_RigaTabellaGen(TestiCelle, false);
            SvuotaCellePil(0, ultima);
        });
    }
    RigaVuota(2);
}

// --- damage-limitation bending and shear --------------------------------------

namespace {

bool SldEseguitaPil(const checkdata::TColonna& c) { return FlagSluPil(c, 65); }

void LegendaAzioniPil()
{
    RigaRPil("Azioni Sollecitanti:");
    RigaRPil("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRPil("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRPil("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaVuota();
    RigaRPil("Azioni Resistenti:");
    RigaRPil("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRPil("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRPil("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaVuota();
}

} // namespace

void StampaVerificheSLDFlessionePilastri(const nubrel::TInputMovra& m)
{
    // The heading says the bending the check did, as the records hold it.
    const bool rette = FlessioneRettaPilastriVer(SldEseguitaPil);
    StampaTitoloParagrafoNumerato(5, rette ? " Verifiche SLD - Flessioni Composte Rette" : " Verifiche SLD - Flessione Composta Deviata");
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 450, "Verifica SLD a flessione", SldEseguitaPil))
        return;
    LegendaIdentPil();
    RigaPPil("Pos.\t\t: Posizione misurata lungo l’asse dell’asta");
    RigaVuota();
    LegendaAzioniPil();
    RigaPPil("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoPil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (c.Esistente || !SldEseguitaPil(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 500, 700, 500, 500, 500, 700, 700, 700, 700, 700, 700, 550, 500});
                tab.aperta = true;
                TestiCelle[6] = "Azioni Sollecitanti";
                TestiCelle[9] = "Azioni Resistenti";
                for (int k : {0, 1, 2, 3, 4, 6, 7, 9, 10, 12})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 13);
                const char* t[14] = {"Pilastro",  "Asta",         "Imp.",         "Filo",      "Tipo Sez.",
                                     "Pos.",      "Nsd [daN]",    "Msdxz [daNm]", "Msdxy [daNm]", "Nrd [daN]",
                                     "Mrdxz [daNm]", "Mrdxy [daNm]", "S",          "Esito"};
                for (int k = 0; k < 14; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 13);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto pf = c.Mat_CA.PreFle(0);
            // The sections as the bending check stores them: 0 the foot, 1
            // the governing intermediate one, 2 the head; printed from the
            // head down, those the check wrote only.
            const int ordine[3] = {2, 1, 0};
            const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
            const bool rettangolare = c.Forma == u'R';
            bool prima = true;
            for (int k = 0; k < 3; ++k) {
                if (k == 1 && !pf.SezioneScritta(PFPil::ValResSezTrave_SLD, 1))
                    continue;
                const std::size_t e = static_cast<std::size_t>(ordine[k]);
                const std::size_t ox = PFPil::ValResSezTrave_SLD + 140 * e, oy = PFPil::ValResSezTraveY_SLD + 140 * e;
                if (!FiltroEsitoElemento(SoddisfattoPil(pf.Get<float>(ox + 24))))
                    continue;
                auto riga = [&](std::size_t o) {
                    TestiCelle[6] = InteroVer(pf.Get<float>(o));
                    TestiCelle[7] = InteroVer(pf.Get<float>(o + 4) / 100.0);
                    TestiCelle[8] = InteroVer(pf.Get<float>(o + 8) / 100.0);
                    TestiCelle[9] = InteroVer(pf.Get<float>(o + 12));
                    TestiCelle[10] = InteroVer(pf.Get<float>(o + 16) / 100.0);
                    TestiCelle[11] = InteroVer(pf.Get<float>(o + 20) / 100.0);
                    const float s = pf.Get<float>(o + 24);
                    TestiCelle[12] = FormatoRel("%.2f", s + 0.0);
                    TestiCelle[13] = SoddisfattoPil(s) ? "V" : "NV";
                    vantor::Rtf_RigaTabella(TestiCelle, false);
                    SvuotaCellePil(0, 13);
                };
                if (prima)
                    CelleComuniPil(m, i, c);
                prima = false;
                TestiCelle[5] = posizioni[k];
                riga(ox);
                if (rettangolare && c.Mat_CA.FlessioneRetta() && pf.SezioneScritta(PFPil::ValResSezTraveY_SLD, ordine[k]))
                    riga(oy);
            }
        });
    }
    RigaVuota(2);
}

void StampaVerificheSLDTaglioPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLD - Taglio.");
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 455, "Verifica SLD a taglio", SldEseguitaPil))
        return;
    LegendaTaglioPilastri();
    RigaVuota(2);
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (c.Esistente || !SldEseguitaPil(c))
                return;
            if (!tab.aperta) {
                vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
                ApriTabellaPil({700, 500, 700, 500, 500, 600, 500, 1000, 650, 650, 650, 650, 650, 500, 500, 500, 500,
                                500, 500, 500});
                tab.aperta = true;
                TestiCelle[8] = "Tagli Sollecitanti";
                TestiCelle[10] = "Tagli Resistenti";
                for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 19);
                const std::string t[20] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Blocco", "Cop [cm]",
                                           "cot(" + Rtf_Fs + "q" + Rtf_Ft + ")", "Vsdxy [daN]", "Vsdxz [daN]",
                                           "Vrdxy [daN]", "Vrdxz [daN]", Rtf_Fs + "f" + Rtf_Ft + " [mm]", "Nbr_X",
                                           "Nbr_Y", "DStaffe [cm]", "Ltr [cm]", "S" + Rtf_P1 + "XY" + Rtf_P0,
                                           "S" + Rtf_P1 + "XZ" + Rtf_P0, "Esito"};
                for (int k = 0; k < 20; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 19);
            }
            if (!PianoStampato(c.Piano) || !c.Mat_CA.V().Bool(MCAPil::Verifica_Taglio_Necessaria))
                return;
            vantor::StampaCharSize = 6;
            const auto t = c.Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(t.data() + TGPil::Staffe);
            const bool passato = t.B(TGPil::EsitoVerificaTaglio_sld) == 0;
            if (st.NumBlocchi == 0) {
                if (!FiltroEsitoElemento(false))
                    return;
                CelleComuniPil(m, i, c);
                TestiCelle[5] = "Verifica a taglio non necessaria!";
                for (int k = 5; k < 19; ++k)
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 19);
                return;
            }
            if (!FiltroEsitoElemento(passato))
                return;
            CelleComuniPil(m, i, c);
            // A damaged count never reads past the three stored blocks.
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
                const auto& b = st.Sect[static_cast<std::size_t>(k - 1)];
                auto f = [&](std::size_t off) {
                    float x;
                    std::memcpy(&x, b.data() + off, sizeof x);
                    return x;
                };
                TestiCelle[5] = FormatoRel("%d", k);
                TestiCelle[6] = FormatoRel("%1.1f", c.Cop + 0.0);
                TestiCelle[7] = FormatoRel("%1.1f", f(182) + 0.0);
                TestiCelle[8] = InteroVer(f(106) / 10.0);
                TestiCelle[9] = InteroVer(f(102) / 10.0);
                TestiCelle[10] = st.CalcoloX ? InteroVer(f(122) / 10.0) : "-";
                TestiCelle[11] = st.CalcoloZ ? InteroVer(f(118) / 10.0) : "-";
                TestiCelle[12] = FormatoRel("%d", st.Dia);
                TestiCelle[13] = FormatoRel("%d", st.NumBracci);
                TestiCelle[14] = FormatoRel("%d", st.NumBracciY);
                TestiCelle[15] = InteroVer(f(0) / 10.0);
                TestiCelle[16] = InteroVer(f(20) / 10.0);
                const float sxy = f(126), sxz = f(130);
                TestiCelle[17] = !(sxy >= 100000.0f) ? FormatoRel("%.2f", sxy + 0.0) : "-";
                TestiCelle[18] = !(sxz >= 100000.0f) ? FormatoRel("%.2f", sxz + 0.0) : "-";
                TestiCelle[19] = std::min(sxy, sxz) < 1.0f ? "NV" : "V";
                vantor::Rtf_RigaTabella(TestiCelle, false);
                SvuotaCellePil(0, 19);
            }
        });
    }
    RigaVuota(2);
}

// --- torsion and shear-torsion --------------------------------------------------

namespace {

using BloccoTorsPil = checks::TBloccoStaffe;

float CampoBloccoPil(const checkdata::TStaffature& st, int k, std::size_t off);

// A column whose shear blocks hold the torsion check: checked for shear with
// the torsion asked for it (by the preferences or by its own request), and
// a torque in at least one block. A record written before torsion was asked
// holds no torque: it is not shown as checked.
bool TorsioneEseguitaPil(const checkdata::TColonna& c)
{
    const auto t = c.Mat_CA.Taglio(0);
    if (!c.Mat_CA.V().Bool(MCAPil::Verifica_Taglio_Necessaria) || !t.Bool(TGPil::Eseguita) ||
        !c.EseguiVerificaTorsione())
        return false;
    const auto st = checkdata::TStaffature::Leggi(t.data() + TGPil::Staffe);
    for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k)
        if (CampoBloccoPil(st, k, BloccoTorsPil::MtSd) > 0)
            return true;
    return false;
}

float CampoBloccoPil(const checkdata::TStaffature& st, int k, std::size_t off)
{
    float x;
    std::memcpy(&x, st.Sect[static_cast<std::size_t>(k - 1)].data() + off, sizeof x);
    return x;
}

void LegendaBlocchiPil()
{
    RigaPPil("Blocco:");
    RigaPPil("\t1\t: tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPPil("\t2\t: tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPPil("\t3\t: tratto (finale) nel quale le staffe vengono mantenute costanti;");
}

void LegendaCotPil()
{
    RigaRPil("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t\t: cotangente dell’angolo " + Rtf_Fs + "q" + Rtf_Ft + ";");
}

} // namespace

void StampaVerificheTorsionePilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaPil(m) + " - Torsione.");
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 111, "Verifica a torsione", TorsioneEseguitaPil))
        return;
    LegendaIdentPil();
    LegendaBlocchiPil();
    RigaPPil("Cop\t\t: distanza tra la superficie esterna dell’armatura più prossima alla superficie del calcestruzzo "
             "e la superficie stessa del calcestruzzo;");
    LegendaCotPil();
    RigaRPil("Aree ferro:");
    RigaRPil("\tA" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: valore dell’area delle staffe della sezione;");
    RigaRPil("\tA" + Rtf_P1 + "Long" + Rtf_P0 + "\t\t: valore dell’area dell’armatura longitudinale della sezione;");
    RigaVuota();
    RigaRPil("Momenti Torcenti:");
    RigaRPil("\tMt" + Rtf_P1 + "S" + Rtf_P0 + "\t\t: valore del Momento Torcente sollecitante di calcolo;");
    RigaRPil("\tMt" + Rtf_P1 + "R" + Rtf_P0 + "\t\t: valore del Momento Torcente resistente di calcolo;");
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!TorsioneEseguitaPil(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 500, 700, 600, 500, 500, 500, 550, 500, 500, 850, 850, 850, 850});
                tab.aperta = true;
                TestiCelle[8] = "Aree ferro";
                TestiCelle[10] = "Momenti Torcenti";
                for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 10, 12})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 13);
                const std::string t[14] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Blocco", "Cop [cm]",
                                           "cot(" + Rtf_Fs + "q" + Rtf_Ft + ")",
                                           "A" + Rtf_P1 + "Staffe" + Rtf_P0 + " [cm²]",
                                           "A" + Rtf_P1 + "Long" + Rtf_P0 + " [cm²]",
                                           "Mt" + Rtf_P1 + "S" + Rtf_P0 + " [daNm]",
                                           "Mt" + Rtf_P1 + "R" + Rtf_P0 + " [daNm]", "S", "Esito"};
                for (int k = 0; k < 14; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 13);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto t = c.Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(t.data() + TGPil::Staffe);
            if (!FiltroEsitoElemento(t.B(TGPil::EsitoVerificaTorsione) == 0))
                return;
            CelleComuniPil(m, i, c);
            const float aLong = c.Mat_CA.PreFle(0).Get<float>(PFPil::EsitoVerificaSlu + 52);
            // A damaged count never reads past the three stored blocks.
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
                auto f = [&](std::size_t off) { return CampoBloccoPil(st, k, off); };
                TestiCelle[5] = FormatoRel("%d", k);
                TestiCelle[6] = FormatoRel("%1.1f", c.Cop + 0.0);
                TestiCelle[7] = FormatoRel("%1.1f", f(BloccoTorsPil::CotTeta) + 0.0);
                TestiCelle[8] = FormatoRel("%f", f(BloccoTorsPil::AreaStaffeTors) / 100.0);
                TestiCelle[9] = FormatoRel("%f", aLong + 0.0);
                TestiCelle[10] = FormatoRel("%f", f(BloccoTorsPil::MtSd) / 10000.0);
                // No resisting torque computed (no torque acts): nothing to show.
                TestiCelle[11] = f(BloccoTorsPil::MtRd) != 0.0f ? FormatoRel("%f", f(BloccoTorsPil::MtRd) / 10000.0) : "-";
                const float sT = f(BloccoTorsPil::CoefSicTors);
                TestiCelle[12] = sT < 100000.0f ? FormatoRel("%f", sT + 0.0) : "-";
                TestiCelle[13] = SoddisfattoPil(sT) ? "V" : "NV";
                vantor::Rtf_RigaTabella(TestiCelle, false);
                SvuotaCellePil(0, 4);
            }
            SvuotaCellePil(0, 13);
        });
    }
    RigaVuota(2);
}

void StampaVerificheTaglioTorsioneNodiPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLV - Taglio-Torsione.");
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 257, "Verifica a taglio-torsione", TorsioneEseguitaPil))
        return;
    LegendaIdentPil();
    LegendaCopPil();
    LegendaCotPil();
    RigaVuota();
    LegendaBlocchiPil();
    RigaVuota();
    RigaRPil("Tag_Tor\t\t: T" + Rtf_P1 + "Ed" + Rtf_P0 + " / T" + Rtf_P1 + "Rcd" + Rtf_P0 + " + V" + Rtf_P1 + "Ed" +
             Rtf_P0 + " / V" + Rtf_P1 + "Rcd" + Rtf_P0);
    RigaRPil("T" + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: Momento torcente sollecitante");
    RigaRPil("T" + Rtf_P1 + "Rcd" + Rtf_P0 + "\t\t: Momento torcente resistente del calcestruzzo");
    RigaRPil("V" + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: taglio sollecitante");
    RigaRPil("V" + Rtf_P1 + "Rcd" + Rtf_P0 + "\t\t: Taglio resistente del calcestruzzo");
    RigaVuota();
    LegendaEsitoPil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!TorsioneEseguitaPil(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 700, 700, 500, 500, 500, 500, 500, 800, 700, 500});
                tab.aperta = true;
                const std::string t[11] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Cop [cm]",
                                           "cot(" + Rtf_Fs + "q" + Rtf_Ft + ")", "Blocco", "Tag_Tor", "S", "Esito"};
                for (int k = 0; k < 11; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 10);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + TGPil::Staffe);
            CelleComuniPil(m, i, c);
            TestiCelle[5] = FormatoRel("%1.1f", c.Cop + 0.0);
            for (int k = 1; k <= std::min(st.NumBlocchi, 3); ++k) {
                auto f = [&](std::size_t off) { return CampoBloccoPil(st, k, off); };
                const float s = f(BloccoTorsPil::CoefSicTagTors);
                TestiCelle[6] = FormatoRel("%1.1f", f(BloccoTorsPil::CotTeta) + 0.0);
                TestiCelle[7] = FormatoRel("%d", k);
                // No torque in the block: no interaction to show.
                const bool domanda = s < 100000.0f;
                TestiCelle[8] = domanda && s > 0 ? FormatoRel("%f", 1.0 / s) : "-";
                TestiCelle[9] = domanda ? FormatoRel("%f", s + 0.0) : "-";
                TestiCelle[10] = std::isnan(s) || s > 1.0f ? "V" : "NV";
                vantor::Rtf_RigaTabella(TestiCelle, false);
                SvuotaCellePil(0, 6);
            }
            SvuotaCellePil(0, 10);
        });
    }
    RigaVuota(2);
}

// --- stability, serviceability, deformation capacity, ductility ---------------

void StampaVerificheStabilitaPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaPil(m) + " - Stabilità Elastica.");
    const int n = ++NumeroTabella;
    auto eseguita = [](const checkdata::TColonna& c) { return FlagSluPil(c, VerInstabEseguita); };
    if (!ColonneUtilizzabiliPil(m, 112, "Verifica di stabilità elastica", eseguita))
        return;
    LegendaIdentPil();
    LegendaCopPil();
    RigaRPil(Rtf_Fs + "l" + Rtf_Ft + "\t\t\t: rapporto di snellezza;");
    RigaRPil(Rtf_Fs + "l" + Rtf_Ft + "*\t\t\t: rapporto di snellezza critico;");
    RigaRPil("A" + Rtf_P1 + "fl" + Rtf_P0 + "\t\t\t: valore dell’area dell’acciaio presente nella sezione;");
    RigaVuota();
    RigaRPil("Azioni Sollecitanti:");
    RigaRPil("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRPil("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRPil("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRPil("Azioni Resistenti:");
    RigaRPil("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRPil("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRPil("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaVuota();
    RigaPPil("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoPil();
    const int codice = CodiceNormaPil(m);
    if (codice == 5 || codice == 6) {
        RigaVuota();
        RigaRPil(codice == 5 ? "Con riferimento al punto 4.1.2.1.7.3 del D.M. 14/01/2008 in aggiunta al momento "
                               "sollecitante esterno viene sommata un’aliquota dovuta ad un’eccentricità dello sforzo "
                               "normale pari a  1/300 dell’altezza della colonna (difetto di rettilineità)."
                             : "Con riferimento al punto 4.1.2.3.9.3 del D.M. 17/01/2018 in aggiunta al momento "
                               "sollecitante esterno viene sommata un’aliquota dovuta ad un’eccentricità dello sforzo "
                               "normale pari a  1/300 dell’altezza della colonna (difetto di rettilineità).");
        RigaRPil("In aggiunta viene considerata un'aliquota aggiuntiva che tenga conto dell'inflessione della colonna "
                 "pari a e2 := 0.222 e" + Rtf_P1 + "fy" + Rtf_P0 + " l" + Rtf_P1 + "0" + Rtf_P0 + "²/h.");
    }
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!eseguita(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 500, 700, 500, 500, 700, 500, 500, 550, 700, 700, 700, 700, 700, 700, 500, 500});
                tab.aperta = true;
                TestiCelle[9] = "Azioni Sollecitanti";
                TestiCelle[12] = "Azioni Resistenti";
                for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 16);
                const std::string l = Rtf_Fs + "l" + Rtf_Ft;
                const std::string t[17] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", "Dir.", "Cop [cm]", l,
                                           l + "*", "Nsd [daN]", "Msdxz [daNm]", "Msdxy [daNm]", "Nrd [daN]",
                                           "Mrdxz [daNm]", "Mrdxy [daNm]", "S", "Esito"};
                for (int k = 0; k < 17; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 16);
            }
            const auto pf = c.Mat_CA.PreFle(0);
            const uint8_t codiceInst = pf.CodiceSlu(CodErrInstab);
            if (!PianoStampato(c.Piano) || !FiltroEsitoElemento(codiceInst == 0 || codiceInst == 40))
                return;
            CelleComuniPil(m, i, c);
            for (std::size_t dir = 0; dir < 2; ++dir) {
                const std::size_t o = PFPil::VerInstabl + 40 * dir;
                auto v = [&](std::size_t k) { return pf.Get<float>(o + k) + 0.0; };
                TestiCelle[5] = dir == 0 ? "Dir X" : "Dir Y";
                TestiCelle[6] = FormatoRel("%1.1f", c.Cop + 0.0);
                const double lambda = v(24), limite = v(28), N = v(0);
                auto trattini = [&] {
                    for (int k = 10; k <= 15; ++k)
                        TestiCelle[static_cast<std::size_t>(k)] = "-";
                };
                if (limite > lambda) {
                    // Not slender: no second-order check.
                    TestiCelle[7] = FormatoRel("%1.1f", lambda);
                    TestiCelle[8] = FormatoRel("%1.1f", limite);
                    TestiCelle[9] = InteroVer(N);
                    trattini();
                    TestiCelle[16] = "V";
                } else if (codiceInst == 40) {
                    TestiCelle[16] = "NE";
                } else {
                    TestiCelle[7] = FormatoRel("%1.1f", lambda);
                    TestiCelle[8] = FormatoRel("%1.1f", limite);
                    TestiCelle[9] = InteroVer(N);
                    // A column in tension (N stored as minus the compression)
                    // has no second-order moments.
                    if (!(N < 0)) {
                        trattini();
                    } else {
                        TestiCelle[10] = InteroVer(v(4) / 100.0);
                        TestiCelle[11] = InteroVer(v(8) / 100.0);
                        TestiCelle[12] = InteroVer(v(12));
                        TestiCelle[13] = InteroVer(v(16) / 100.0);
                        TestiCelle[14] = InteroVer(v(20) / 100.0);
                        TestiCelle[15] = FormatoRel("%.2f", v(36));
                    }
                    TestiCelle[16] = codiceInst == 0 ? "V" : "NV";
                }
                vantor::Rtf_RigaTabella(TestiCelle, false);
                SvuotaCellePil(0, 16);
            }
        });
    }
    RigaVuota(2);
}

namespace {

using SLEPil = checkdata::TColonnaSLE;

// The serviceability chapters: the combination kinds the preferences ask
// for (characteristic, frequent, quasi-permanent), each with its run flag
// and three sections (top, mid-height, foot) in the record.
struct TCombSlePil {
    bool attiva;
    const char* nome;
};

std::array<TCombSlePil, 3> CombinazioniSlePil(bool fessure)
{
    const auto& s = checkdata::PreferenzeVerifiche().Sle.PilasCA;
    if (fessure)
        return {{{bool(s.Rara.Fessurazione), "Caratt."}, {bool(s.Freq.Fessurazione), "Freq."},
                 {bool(s.Perm.Fessurazione), "Q.Perm."}}};
    return {{{bool(s.Rara.TensioniEse), "Caratt."}, {bool(s.Freq.TensioniEse), "Freq."},
             {bool(s.Perm.TensioniEse), "Q.Perm."}}};
}

bool FessureEseguitePil(const checkdata::TColonna& c)
{
    const auto sle = c.Mat_CA.SleB();
    for (std::size_t k = 0; k < 3; ++k)
        if (sle.Bool(SLEPil::Fessurazioni + SLEPil::DimFess * k))
            return true;
    return false;
}

// A factor without demand is stored as 100000.
std::string CoeffSlePil(float s) { return std::fabs(s - 100000.0f) <= 1.0f ? std::string("-") : FormatoRel("%.2f", s + 0.0); }

void LegendaIdentSlePil()
{
    RigaRPil("Pil.\t\t: numerazione interna del pilastro;");
    RigaRPil("Asta\t\t: numerazione interna dell’asta;");
    RigaRPil("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRPil("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaRPil("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
}

void LegendaEsitoSlePil()
{
    RigaRPil("S\t\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    RigaRPil("Esito\t\t: Esito della verifica : V = VERIFICATA;");
    RigaRPil("\t\t\t\t\t     : NV = NON VERIFICATA;");
}

// The rows of one column in a serviceability table: per asked combination
// kind, the three sections (the middle one where the check wrote it).
// `cella` fills the cells from 7 on from the section entry.
template <class F>
void RigheSlePil(const nubrel::TInputMovra& m, int64_t i, const checkdata::TColonna& c, bool fessure, int ultima,
                 F cella)
{
    const auto comb = CombinazioniSlePil(fessure);
    const auto sle = c.Mat_CA.SleB();
    const auto pf = c.Mat_CA.PreFle(0);
    const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
    CelleComuniPil(m, i, c);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!comb[k].attiva)
            continue;
        const std::size_t base = fessure ? SLEPil::Fessurazioni + SLEPil::DimFess * k : SLEPil::Tensioni + SLEPil::DimTens * k;
        // A combination whose check did not run has no figures.
        if (!sle.Bool(base))
            continue;
        const uint8_t codice = pf.B(PFPil::EsitoVerificaSlu + (fessure ? CodErrFessRara : CodErrTensRara) + k);
        bool prima = true;
        for (std::size_t sz = 0; sz < 3; ++sz) {
            // The middle section where the check wrote one.
            if (sz == 1 && !sle.SezioneScritta(fessure, k, 1))
                continue;
            TestiCelle[5] = prima ? comb[k].nome : "";
            prima = false;
            TestiCelle[6] = posizioni[sz];
            cella(sle, base + 1 + (fessure ? 28 : 40) * sz);
            // Any code but 0 is a failed check: it never reads as passed.
            TestiCelle[static_cast<std::size_t>(ultima)] = codice == 0 ? "V" : "NV";
            vantor::Rtf_RigaTabella(TestiCelle, false);
            SvuotaCellePil(0, ultima);
        }
    }
}

} // namespace

void StampaTensioniEsercizioPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLE - Stato Tensionale.");
    vantor::StampaBold = false;
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 113, "Verifica delle tensioni di esercizio",
                                [](const checkdata::TColonna& c) { return FlagSluPil(c, TensEseEseguite); }))
        return;
    LegendaIdentSlePil();
    RigaRPil("Comb\t\t: tipo di combinazione a cui la verifica è riferita;");
    RigaPPil("Pos.\t\t: Posizione misurata lungo l’asse dell’asta");
    LegendaCopPil();
    RigaRPil("Azioni Sollecitanti:");
    RigaRPil("\tN" + Rtf_P1 + "sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRPil("\tM" + Rtf_P1 + "sdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRPil("\tM" + Rtf_P1 + "sdXY" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRPil("Tensioni:");
    RigaRPil("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c" + Rtf_P0 + "\t\t: tensioni d’esercizio del calcestruzzo;");
    RigaRPil("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s" + Rtf_P0 + "\t\t: tensioni d’esercizio dell’acciaio;");
    RigaRPil("Tensioni Limite:");
    RigaRPil("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "c,lim" + Rtf_P0 + "\t\t: Tensioni limite del calcestruzzo;");
    RigaRPil("\t" + Rtf_Fs + "s" + Rtf_Ft + Rtf_P1 + "s,lim" + Rtf_P0 + "\t\t: Tensioni limite dell’acciaio;");
    LegendaEsitoSlePil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    const auto comb = CombinazioniSlePil(false);
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!FlagSluPil(c, TensEseEseguite))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({500, 500, 700, 500, 500, 700, 500, 500, 600, 700, 700, 830, 830, 830, 830, 600, 500});
                tab.aperta = true;
                TestiCelle[8] = "Azioni Sollecitanti";
                TestiCelle[11] = "Tensioni";
                TestiCelle[13] = "Tensioni Limite";
                for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 13, 15})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 16);
                const std::string sig = Rtf_Fs + "s" + Rtf_Ft;
                const std::string t[17] = {"Pil", "Asta", "Imp.", "Filo", "Tipo Sez.", "Comb", "Pos.", "Cop [cm]",
                                           "Nsd [daN]", "Msdxz [daNm]", "Msdxy [daNm]", sig + "c [daN/cm²]",
                                           sig + "s [daN/cm²]", sig + "c,lim [daN/cm²]", sig + "s,lim [daN/cm²]", "S",
                                           "Esito"};
                for (int k = 0; k < 17; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 16);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto pf = c.Mat_CA.PreFle(0);
            bool accettata = false;
            for (std::size_t k = 0; k < 3; ++k)
                accettata = accettata ||
                            (comb[k].attiva && FiltroEsitoElemento(pf.B(PFPil::EsitoVerificaSlu + CodErrTensRara + k) == 0));
            if (!accettata)
                return;
            RigheSlePil(m, i, c, false, 16, [&](const checkdata::TColonnaSLE& sle, std::size_t o) {
                TestiCelle[7] = FormatoRel("%1.1f", c.Cop + 0.0);
                TestiCelle[8] = InteroVer(sle.Get<float>(o));
                TestiCelle[9] = InteroVer(sle.Get<float>(o + 4) / 100.0);
                TestiCelle[10] = InteroVer(sle.Get<float>(o + 8) / 100.0);
                TestiCelle[11] = FormatoRel("%1.1f", sle.Get<float>(o + 24) + 0.0);
                TestiCelle[12] = FormatoRel("%1.1f", sle.Get<float>(o + 20) + 0.0);
                TestiCelle[13] = FormatoRel("%1.1f", sle.Get<float>(o + 16) + 0.0);
                TestiCelle[14] = FormatoRel("%1.1f", sle.Get<float>(o + 12) + 0.0);
                TestiCelle[15] = CoeffSlePil(sle.Get<float>(o + 28));
            });
        });
    }
    RigaVuota(2);
}

void StampaFessurazionePilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLE - Fessurazione.");
    vantor::StampaBold = false;
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 1701, "Verifica a fessurazione", FessureEseguitePil))
        return;
    LegendaIdentSlePil();
    RigaRPil("N" + Rtf_P1 + "sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRPil("M" + Rtf_P1 + "sdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRPil("M" + Rtf_P1 + "sdXY" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaRPil("W" + Rtf_P1 + "k,max" + Rtf_P0 + "\t\t: valore della massima apertura ammissibile delle fessure;");
    RigaRPil("W" + Rtf_P1 + "k" + Rtf_P0 + "\t\t: valore dell’apertura della fessura calcolata;");
    LegendaEsitoSlePil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!FessureEseguitePil(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({500, 500, 700, 500, 500, 700, 500, 500, 800, 800, 800, 800, 800, 600, 500});
                tab.aperta = true;
                const std::string t[15] = {"Pil", "Asta", "Imp.", "Filo", "Tipo Sez.", "Comb", "Pos.", "Cop [cm]",
                                           "Nsd [daN]", "Msdxz [daNm]", "Msdxy [daNm]",
                                           "W" + Rtf_P1 + "k,max" + Rtf_P0 + "\t [mm]", "W" + Rtf_P1 + "k" + Rtf_P0 + "\t [mm]",
                                           "S", "Esito"};
                for (int k = 0; k < 15; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 14);
            }
            if (!PianoStampato(c.Piano))
                return;
            RigheSlePil(m, i, c, true, 14, [&](const checkdata::TColonnaSLE& sle, std::size_t o) {
                TestiCelle[7] = FormatoRel("%1.1f", c.Cop + 0.0);
                TestiCelle[8] = InteroVer(-sle.Get<float>(o));
                TestiCelle[9] = InteroVer(sle.Get<float>(o + 4) / 100.0);
                TestiCelle[10] = InteroVer(sle.Get<float>(o + 8) / 100.0);
                TestiCelle[11] = FormatoRel("%.2f", sle.Get<float>(o + 12) + 0.0);
                TestiCelle[12] = FormatoRel("%.2f", sle.Get<float>(o + 16) + 0.0);
                TestiCelle[13] = CoeffSlePil(sle.Get<float>(o + 20));
            });
        });
    }
    RigaVuota(2);
}

void StampaVerificheSLUCapacitaDeformazionePilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche SLU - Capacità Deformazione.");
    vantor::StampaBold = false;
    const int n = ++NumeroTabella;
    auto eseguita = [](const checkdata::TColonna& c) { return FlagSluPil(c, VerCapDefEseguita); };
    if (!ColonneUtilizzabiliPil(m, 266, "Verifica della capacità di deformazione", eseguita))
        return;
    LegendaIdentPil();
    RigaPPil("Nsd\t\t: Sforzo Normale Sollecitante;");
    RigaPPil("Msd\t\t: Momento Flettente;");
    RigaPPil("Domanda\t: domanda di rotazione;");
    RigaRPil(Rtf_Fs + "q" + Rtf_Ft + "u\t\t\t: capacità di rotazione rispetto alla corda in condizioni di collasso;");
    RigaPPil("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoPil();
    RigaPPil("");
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!PianoStampato(c.Piano))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 500, 1000, 500, 500, 500, 750, 750, 1000, 1000, 700, 550}, -1, -2, true);
                tab.aperta = true;
                const std::string t[12] = {"Pilastro",      "Asta",      "Imp.",      "Filo",
                                           "Tipo Sez.",     "Dir.",      "Nsd [daN]", "Msd [daNm]",
                                           "Domanda [rad]", Rtf_Fs + "q" + Rtf_Ft + "u [rad]", "S", "Esito"};
                for (int k = 0; k < 12; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 11);
            }
            if (!eseguita(c))
                return;
            CelleComuniPil(m, i, c);
            // This table names the storey of the column's head node.
            TestiCelle[2] = m.DatiGenModello.getNomePiano(c.PNt);
            // The foot's entries: direction X, then Y (52 bytes each).
            const auto piede = c.Mat_CA.CapDefPiede(0);
            for (std::size_t dir = 0; dir < 2; ++dir) {
                auto v = [&](std::size_t k) { return piede.Get<float>(52 * dir + k) + 0.0; };
                const double s = v(24);
                TestiCelle[5] = dir == 0 ? "X" : "Y";
                TestiCelle[6] = InteroVer(-v(8));
                TestiCelle[7] = InteroVer(v(12) / 100.0);
                TestiCelle[8] = FormatoRel("%1.5f", v(16));
                TestiCelle[9] = FormatoRel("%1.5f", v(20));
                // A ratio without demand is stored as a very large value.
                TestiCelle[10] = std::isnan(s) || s > 10000.0 ? std::string("-") : FormatoRel("%f", s);
                TestiCelle[11] = std::isnan(s) || s >= 1.0 ? "V" : "NV";
                vantor::Rtf_RigaTabella(TestiCelle, false);
                SvuotaCellePil(0, 11);
            }
        });
    }
    RigaVuota(2);
}

void StampaDettagliDuttilitaPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaPil(m) + " - Dettagli costruttivi per la duttilità.");
    const int n = ++NumeroTabella;
    auto eseguita = [](const checkdata::TColonna& c) { return c.Mat_CA.Taglio(0).Bool(TGPil::VerDuttilita); };
    if (!ColonneUtilizzabiliPil(m, 2004, "Verifica dei dettagli costruttivi per la duttilità", eseguita))
        return;
    LegendaIdentPil();
    RigaRPil(Rtf_Fs + "a" + Rtf_Ft + "\t\t\t: coefficiente di efficacia del confinamento");
    RigaRPil(Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "wd" + Rtf_P0 +
             "\t\t: rapporto meccanico dell’armatura trasversale di confinamento all’interno della zona dissipativa");
    RigaRPil(Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: domanda in duttilità di curvatura");
    RigaRPil(Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "d" + Rtf_P0 +
             "\t\t\t: forza assiale adimensionalizzata di progetto relativa alla combinazione sismica SLV");
    RigaRPil(Rtf_Fs + "e" + Rtf_Ft + Rtf_P1 + "sy,d" + Rtf_P0 + "\t\t: deformazione di snervamento dell’acciaio");
    RigaRPil("b" + Rtf_P1 + "c" + Rtf_P0 + "\t\t\t: larghezza minima della sezione trasversale lorda");
    RigaRPil("b" + Rtf_P1 + "0" + Rtf_P0 + "\t\t\t: larghezza del nucleo confinato corrispondente a bc");
    LegendaEsitoPil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!eseguita(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 700, 700, 500, 700, 800, 800, 800, 800, 800, 800, 800, 500});
                tab.aperta = true;
                const std::string t[13] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez.", Rtf_Fs + "a" + Rtf_Ft,
                                           Rtf_Fs + "w" + Rtf_Ft + Rtf_P1 + "wd" + Rtf_P0,
                                           Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0,
                                           Rtf_Fs + "n" + Rtf_Ft + Rtf_P1 + "d" + Rtf_P0,
                                           Rtf_Fs + "e" + Rtf_Ft + Rtf_P1 + "sy,d" + Rtf_P0, "b" + Rtf_P1 + "c" + Rtf_P0,
                                           "b" + Rtf_P1 + "0" + Rtf_P0, "Esito"};
                for (int k = 0; k < 13; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 12);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto t = c.Mat_CA.Taglio(0);
            auto v = [&](std::size_t o) { return t.Get<float>(TGPil::VerDuttilita + o) + 0.0; };
            CelleComuniPil(m, i, c);
            TestiCelle[5] = FormatoRel("%1.2f", v(4));
            TestiCelle[6] = FormatoRel("%1.2f", v(8));
            TestiCelle[7] = FormatoRel("%1.2f", v(12));
            TestiCelle[8] = FormatoRel("%1.3f", v(16));
            TestiCelle[9] = FormatoRel("%1.4f", v(24));
            TestiCelle[10] = FormatoRel("%1.1f", v(28));
            TestiCelle[11] = FormatoRel("%1.1f", v(32));
            TestiCelle[12] = t.Bool(TGPil::VerDuttilita + 48) ? "V" : "NV";
            vantor::Rtf_RigaTabellaGen(TestiCelle, false);
            SvuotaCellePil(0, 12);
        });
    }
    RigaVuota(2);
}

void StampaVerificheDuttilitaPilastri(const nubrel::TInputMovra& m)
{
    StampaTitoloParagrafoNumerato(5, " Verifiche " + SiglaPil(m) + " - Duttilità.");
    const int n = ++NumeroTabella;
    auto eseguita = [](const checkdata::TColonna& c) { return c.Mat_CA.PreFle(0).Bool(PFPil::VerDuttilita + 48); };
    if (!ColonneUtilizzabiliPil(m, 2069, "Verifica di duttilità", eseguita))
        return;
    LegendaIdentPil();
    RigaRPil("Nsd\t\t: Valore di progetto dello sforzo normale sollecitante");
    RigaRPil(Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "Y" + Rtf_P0 + "\t\t\t: Curvatura convenzionale di prima plasticizzazione");
    RigaRPil(Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "U" + Rtf_P0 + "\t\t\t: Curvatura ultima");
    RigaRPil(Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "f" + Rtf_P0 + "\t\t: Valore di progetto della duttilità di curvatura");
    RigaRPil(Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0 + "\t\t: Domanda in termini di duttilità di curvatura");
    LegendaEsitoPil();
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    {
        TTabellaVer tab;
        PerOgniColonnaPil([&](int64_t i, const checkdata::TColonna& c) {
            if (!eseguita(c))
                return;
            if (!tab.aperta) {
                ApriTabellaPil({700, 700, 700, 500, 700, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800, 500, 500},
                               5, 16);
                tab.aperta = true;
                TestiCelle[5] = "Direzione X";
                TestiCelle[11] = "Direzione Y";
                for (int k : {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15})
                    UnioneCelle[static_cast<std::size_t>(k)] = true;
                vantor::Rtf_RigaTabellaGen(TestiCelle, UnioneCelle, true);
                SvuotaCellePil(0, 17);
                const std::string d[6] = {"Nsd [daN]", Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "Y" + Rtf_P0,
                                          Rtf_Fs + "f" + Rtf_Ft + Rtf_P1 + "U" + Rtf_P0,
                                          Rtf_Fs + "m" + Rtf_P1 + "f" + Rtf_P0 + Rtf_Ft,
                                          Rtf_Fs + "m" + Rtf_Ft + Rtf_P1 + "Ed" + Rtf_P0, "S"};
                const char* t[5] = {"Pilastro", "Asta", "Imp.", "Filo", "Tipo Sez."};
                for (int k = 0; k < 5; ++k)
                    TestiCelle[static_cast<std::size_t>(k)] = t[k];
                for (int k = 0; k < 6; ++k)
                    TestiCelle[static_cast<std::size_t>(5 + k)] = TestiCelle[static_cast<std::size_t>(11 + k)] = d[k];
                TestiCelle[17] = "Esito";
                vantor::Rtf_RigaTabellaGen(TestiCelle, true);
                SvuotaCellePil(0, 17);
            }
            if (!PianoStampato(c.Piano))
                return;
            const auto pf = c.Mat_CA.PreFle(0);
            auto v = [&](std::size_t o) { return pf.Get<float>(PFPil::VerDuttilita + o) + 0.0; };
            CelleComuniPil(m, i, c);
            for (std::size_t dir = 0; dir < 2; ++dir) {
                const std::size_t b = 24 * dir, cel = 5 + 6 * dir;
                TestiCelle[cel] = InteroVer(-v(b));
                TestiCelle[cel + 1] = FormatoRel("%1.2e", v(b + 4));
                TestiCelle[cel + 2] = FormatoRel("%1.2e", v(b + 8));
                TestiCelle[cel + 3] = FormatoRel("%1.2f", v(b + 12));
                TestiCelle[cel + 4] = FormatoRel("%1.2f", v(b + 16));
                TestiCelle[cel + 5] = FormatoRel("%1.2f", v(b + 20));
            }
            TestiCelle[17] = pf.Bool(PFPil::VerDuttilita + 56) ? "V" : "NV";
            vantor::Rtf_RigaTabellaGen(TestiCelle, false);
            SvuotaCellePil(0, 17);
        });
    }
    RigaVuota(2);
}

} // namespace report
