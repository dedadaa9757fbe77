#include "report/URelazione_VerifichePilastri.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffatureSezione.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Verifiche.h"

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

void CartellaRecordPil()
{
    if (!NomeFileTmpRel.empty() && checkdata::NomeFileTmp() != fs::path(NomeFileTmpRel))
        checkdata::ImpostaNomeFileTmp(NomeFileTmpRel);
}

int CodiceNormaPil(const nubrel::TInputMovra& m)
{
    return static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
}

std::string SiglaPil(const nubrel::TInputMovra& m) { return CodiceNormaPil(m) == 3 ? "SLU" : "SLV"; }

void TitoloPil(int livello, const std::string& testo)
{
    vantor::IncrementaParagrafo(livello);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + testo);
}

void RigaPPil(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void RigaRPil(const std::string& t) { StampaRigaRtfTabulata(t); }

void SvuotaCellePil(int primo, int ultimo)
{
    for (int c = primo; c <= ultimo; ++c) {
        TestiCelle[static_cast<std::size_t>(c)].clear();
        UnioneCelle[static_cast<std::size_t>(c)] = false;
    }
}

// A whole number as printed: never "-0".
std::string InteroPil(double v)
{
    std::string t = FormatoRel("%1.0f", v);
    if (t == "-0")
        t = "0";
    return t;
}

// The reinforced-concrete columns of the chapters: composite sections have
// their own.
bool ColonnaCAPil(const checkdata::TColonna& c) { return c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp; }

void RigaNonVerificatoPil(int id, const std::string& msg)
{
    StampaRigaFormattata(msg, true, 3);
    RigaVuota(2);
    ParagrafiSaltati.push_back({id, DidascaliaParagrafo(id), msg});
}

// Whether the column records can be printed for the check `eseguita` finds
// in a column: missing, stale or damaged records, or records where no
// column holds that check, give one line instead of the table.
template <class F>
bool ColonneUtilizzabiliPil(const nubrel::TInputMovra& m, int id, const std::string& verifica, F eseguita)
{
    auto stato = StatoRecordVerifiche(m, ".Colonne");
    if (stato == TStatoRecordVerifiche::Validi) {
        try {
            CartellaRecordPil();
            checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
            const int64_t n = checkdata::TColonna::FileSize();
            auto c = std::make_unique<checkdata::TColonna>();
            bool trovato = false;
            for (int64_t i = 0; i < n && !trovato; ++i) {
                c->Clear();
                c->FileRead(i);
                trovato = ColonnaCAPil(*c) && eseguita(*c);
            }
            if (!trovato) {
                RigaNonVerificatoPil(id, verifica + " dei pilastri non eseguita: nessun pilastro ne riporta i "
                                                    "risultati.");
                return false;
            }
        } catch (const std::exception&) {
            stato = TStatoRecordVerifiche::Danneggiati;
        }
    }
    if (stato == TStatoRecordVerifiche::Validi)
        return true;
    RigaNonVerificatoPil(id, MessaggioRecordVerifiche(stato, "dei pilastri"));
    return false;
}

// Every reinforced-concrete column record in file order.
template <class F>
void PerOgniColonnaPil(F riga)
{
    CartellaRecordPil();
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

struct TTabellaPil {
    bool aperta = false;
    ~TTabellaPil()
    {
        if (aperta)
            vantor::Rtf_ChiudiTabella();
        ImpostaCarattereTesto();
    }
};

void ApriTabellaPil(std::initializer_list<int> larghezze)
{
    int c = 0;
    for (int w : larghezze) {
        Colonna(c, w, 1, c == 0);
        ++c;
    }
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
    TitoloPil(5, codice == 3 ? " Verifiche SLU - Sforzo Assiale Normalizzato."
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
        TTabellaPil tab;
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
            TestiCelle[6] = InteroPil(valore(2));
            if (ntc) {
                TestiCelle[7] = InteroPil(valore(1));
                TestiCelle[8] = InteroPil(valore(0));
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
    const auto& pref = checkdata::PreferenzeVerifiche();
    const bool rette = pref.Slu.PilasCA.EseguiFlessCompRetta;
    TitoloPil(5, rette ? " Verifiche SLD - Flessioni Composte Rette" : " Verifiche SLD - Flessione Composta Deviata");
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
        TTabellaPil tab;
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
            // head down.
            const int ordine[3] = {2, 1, 0};
            const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
            const bool rettangolare = c.Forma == u'R';
            bool prima = true;
            for (int k = 0; k < 3; ++k) {
                if (k == 1 && pref.Slu.PilasCA.VerifSoloTestaPiede == 1)
                    continue;
                const std::size_t e = static_cast<std::size_t>(ordine[k]);
                const std::size_t ox = PFPil::ValResSezTrave_SLD + 140 * e, oy = PFPil::ValResSezTraveY_SLD + 140 * e;
                if (!FiltroEsitoElemento(SoddisfattoPil(pf.Get<float>(ox + 24))))
                    continue;
                auto riga = [&](std::size_t o) {
                    TestiCelle[6] = InteroPil(pf.Get<float>(o));
                    TestiCelle[7] = InteroPil(pf.Get<float>(o + 4) / 100.0);
                    TestiCelle[8] = InteroPil(pf.Get<float>(o + 8) / 100.0);
                    TestiCelle[9] = InteroPil(pf.Get<float>(o + 12));
                    TestiCelle[10] = InteroPil(pf.Get<float>(o + 16) / 100.0);
                    TestiCelle[11] = InteroPil(pf.Get<float>(o + 20) / 100.0);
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
                if (rettangolare && pref.Slu.PilasCA.EseguiFlessCompRetta)
                    riga(oy);
            }
        });
    }
    RigaVuota(2);
}

void StampaVerificheSLDTaglioPilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche SLD - Taglio.");
    const int n = ++NumeroTabella;
    if (!ColonneUtilizzabiliPil(m, 455, "Verifica SLD a taglio", SldEseguitaPil))
        return;
    LegendaIdentPil();
    RigaPPil("Blocco:");
    RigaPPil("\t1\t: tratto (iniziale) nel quale le staffe vengono mantenute costanti;");
    RigaPPil("\t2\t: tratto (mediano) nel quale le staffe vengono mantenute costanti;");
    RigaPPil("\t3\t: tratto (finale) nel quale le staffe vengono mantenute costanti;");
    LegendaCopPil();
    RigaRPil("cot(" + Rtf_Fs + "q" + Rtf_Ft + ")\t\t: cotangente dell’angolo " + Rtf_Fs + "q" + Rtf_Ft + ";");
    RigaVuota();
    RigaRPil("Tagli Sollecitanti:");
    RigaRPil("\tV" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo;");
    RigaRPil("\tV" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRPil("Tagli Resistenti:");
    RigaRPil("\tV" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t\t: valore del Taglio X-Z resistente di calcolo;");
    RigaRPil("\tV" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t\t: valore del Taglio X-Y resistente di calcolo;");
    RigaRPil(Rtf_Fs + "f" + Rtf_Ft + "\t\t\t: diametro della staffa;");
    RigaRPil("Nbr_X\t\t: numero di bracci di cui è composta la staffa in direzione X;");
    RigaRPil("Nbr_Y\t\t: numero di bracci di cui è composta la staffa in direzione Y;");
    RigaRPil("D" + Rtf_P1 + "Staffe" + Rtf_P0 + "\t\t: interasse tra le staffe;");
    RigaRPil("L" + Rtf_P1 + "TR" + Rtf_P0 + "\t\t: lunghezza dei tratti per cui si ha D" + Rtf_P1 + "Staffe" + Rtf_P0 +
             ";");
    RigaRPil("S" + Rtf_P1 + "XY" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXY" + Rtf_P0);
    RigaRPil("S" + Rtf_P1 + "XZ" + Rtf_P0 + "\t\t: coefficiente di sicurezza relativo a V" + Rtf_P1 + "SdXZ" + Rtf_P0);
    LegendaEsitoPil();
    RigaVuota(3);
    {
        TTabellaPil tab;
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
                TestiCelle[8] = InteroPil(f(106) / 10.0);
                TestiCelle[9] = InteroPil(f(102) / 10.0);
                TestiCelle[10] = st.CalcoloX ? InteroPil(f(122) / 10.0) : "-";
                TestiCelle[11] = st.CalcoloZ ? InteroPil(f(118) / 10.0) : "-";
                TestiCelle[12] = FormatoRel("%d", st.Dia);
                TestiCelle[13] = FormatoRel("%d", st.NumBracci);
                TestiCelle[14] = FormatoRel("%d", st.NumBracciY);
                TestiCelle[15] = InteroPil(f(0) / 10.0);
                TestiCelle[16] = InteroPil(f(20) / 10.0);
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

// --- stability, serviceability, deformation capacity, ductility ---------------

namespace {

// A chapter whose check leaves its results in the column records: the
// records' line when no column holds it; when some do, the program has no
// table for them yet and says so rather than show an empty one.
template <class F>
void CapitoloSenzaTabellaPil(const nubrel::TInputMovra& m, int id, const std::string& verifica, F eseguita)
{
    if (!ColonneUtilizzabiliPil(m, id, verifica, eseguita))
        return;
    RigaNonVerificatoPil(id, verifica + " dei pilastri: la stampa della tabella non è disponibile in questa versione "
                                       "del programma.");
}

} // namespace

void StampaVerificheStabilitaPilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche " + SiglaPil(m) + " - Stabilità Elastica.");
    ++NumeroTabella;
    CapitoloSenzaTabellaPil(m, 112, "Verifica di stabilità elastica",
                            [](const checkdata::TColonna& c) { return FlagSluPil(c, 57); });
}

void StampaTensioniEsercizioPilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche SLE - Stato Tensionale.");
    vantor::StampaBold = false;
    ++NumeroTabella;
    CapitoloSenzaTabellaPil(m, 113, "Verifica delle tensioni di esercizio",
                            [](const checkdata::TColonna& c) { return FlagSluPil(c, 58); });
}

void StampaFessurazionePilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche SLE - Fessurazione.");
    vantor::StampaBold = false;
    ++NumeroTabella;
    // The serviceability checks of a column run together.
    CapitoloSenzaTabellaPil(m, 1701, "Verifica a fessurazione",
                            [](const checkdata::TColonna& c) { return FlagSluPil(c, 58); });
}

void StampaVerificheSLUCapacitaDeformazionePilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche SLU - Capacità Deformazione.");
    vantor::StampaBold = false;
    ++NumeroTabella;
    CapitoloSenzaTabellaPil(m, 266, "Verifica della capacità di deformazione",
                            [](const checkdata::TColonna& c) { return FlagSluPil(c, 68); });
}

void StampaDettagliDuttilitaPilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche " + SiglaPil(m) + " - Dettagli costruttivi per la duttilità.");
    ++NumeroTabella;
    CapitoloSenzaTabellaPil(m, 2004, "Verifica dei dettagli costruttivi per la duttilità",
                            [](const checkdata::TColonna& c) { return c.Mat_CA.Taglio(0).Bool(TGPil::VerDuttilita); });
}

void StampaVerificheDuttilitaPilastri(const nubrel::TInputMovra& m)
{
    TitoloPil(5, " Verifiche " + SiglaPil(m) + " - Duttilità.");
    ++NumeroTabella;
    CapitoloSenzaTabellaPil(m, 2069, "Verifica di duttilità",
                            [](const checkdata::TColonna& c) { return c.Mat_CA.PreFle(0).Bool(PFPil::VerDuttilita + 48); });
}

} // namespace report
