// The designers' reports: the joint's data, its checks with their ratios and
// the outcome, which says "verificata" only when every check was computed
// and holds.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_Progettisti.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/Rtfdoc.h"

namespace udf::progettisti {

namespace {

std::string F(double v, int dec = 2)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", dec, v);
    std::string s = b;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// The writer reads the table's arrays at each row: they live as long as the program.
constexpr std::array<int32_t, 5> Larghezze{3800, 1500, 1500, 1100, 1500};
constexpr std::array<int32_t, 5> Allineamenti{0, 2, 2, 2, 1};
constexpr std::array<bool, 5> Grassetto{false, false, false, false, false};

constexpr std::array<int32_t, 4> LarghezzeModi{1800, 2200, 2200, 2200};
constexpr std::array<int32_t, 4> AllineamentiModi{0, 2, 2, 2};
constexpr std::array<bool, 4> GrassettoModi{false, false, false, false};

// Whether the report opened its document: one already open (the module's
// report of every joint) takes this one as a section and stays open.
bool documentoProprio = true;

struct TChiudi {
    ~TChiudi()
    {
        if (documentoProprio)
            vantor::Rtf_CloseDoc(false, false, nullptr, true);
        documentoProprio = true;
    }
};

bool Apri(const std::filesystem::path& file, const std::string& titolo)
{
    using namespace vantor;
    documentoProprio = !Rtf_DocumentoAperto();
    if (!documentoProprio) {
        StampaCharSize = 12;
        StampaAlign = 0;
        StampaGenCr3("");
        StampaGenCr3(Rtf_B1 + titolo + Rtf_B0);
        StampaCharSize = 11;
        StampaGenCr3("");
        return true;
    }
    if (!Rtf_OpenDoc(file.string(), "", "", 1.5f, 1.0f, 2.5f, 2.0f, true, false, 0, 0, 0, 1, std::string(13, ' '),
                     false, false))
        return false;
    StampaAlign = 2;
    StampaCharSize = 14;
    StampaGenCr3(Rtf_B1 + titolo + Rtf_B0);
    StampaCharSize = 11;
    StampaAlign = 0;
    StampaGenCr3("");
    return true;
}

void Riga(const std::string& s) { vantor::StampaGenCr3(s); }

// A check's demand or resistance in its own unit: forces in kN, moments in
// kN·m, welds per mm in N/mm, lengths in mm.
std::string ValoreVerifica(double v, TUnitaVerifica u)
{
    switch (u) {
    case TUnitaVerifica::Momento: return F(v / 1e6) + " kNm";
    case TUnitaVerifica::ForzaPerMm: return F(v, 1) + " N/mm";
    case TUnitaVerifica::Lunghezza: return Mm(v) + " mm";
    case TUnitaVerifica::Forza: break;
    }
    return F(v / 1e3) + " kN";
}

// The checks, each in its unit (a ratio as a bare number), and the outcome
// said of what they cover.
// What a joint of several parts leaves to check apart, while its parts'
// sections are written: each part verified says the joint is verified only
// in part, never verified whole.
std::string parteDaVerificare;
// A part's section of a joint whose outcome comes after all its parts: a
// part verified says so of itself (`esitoParte`), not of the joint.
std::string esitoParte;

void Verifiche(const TEsitoProgetto& p, const std::string& si = "UNIONE VERIFICATA",
               const std::string& no = "UNIONE NON VERIFICATA")
{
    using namespace vantor;
    StampaGenCr3("");
    StampaGenCr3(Rtf_B1 + std::string("Verifiche") + Rtf_B0);
    if (!p.Verifiche.empty()) {
        Rtf_ApriTabella(true, 1, 5, Larghezze, Allineamenti, Grassetto);
        const std::array<std::string, 5> testa{"Verifica", "Sollecitazione", "Resistenza", "Rapporto", "Esito"};
        Rtf_RigaTabella(testa, true);
        for (const auto& v : p.Verifiche) {
            const bool rapporto = v.Resistenza == 1.0;
            std::array<std::string, 5> c{v.Nome, rapporto ? F(v.Sollecitazione, 3) : ValoreVerifica(v.Sollecitazione, v.Unita),
                                         rapporto ? "1" : ValoreVerifica(v.Resistenza, v.Unita), "", ""};
            if (!v.Calcolata) {
                c[1] = c[2] = c[3] = "-";
                c[4] = "non calcolata";
            } else {
                c[3] = F(v.Rapporto(), 3);
                c[4] = v.Soddisfatta() ? "verificata" : "non verificata";
            }
            Rtf_RigaTabella(c, false);
        }
        Rtf_ChiudiTabella();
    }
    StampaGenCr3("");
    if (p.Verificato())
        StampaGenCr3(Rtf_B1 +
                     (!esitoParte.empty() && si == "UNIONE VERIFICATA"     ? esitoParte
                      : !parteDaVerificare.empty() && si == "UNIONE VERIFICATA" ? "UNIONE VERIFICATA IN PARTE: " +
                                                                                      parteDaVerificare
                                                                                : si) +
                     Rtf_B0);
    else
        StampaGenCr3(Rtf_B1 + no + (p.Messaggio.empty() ? "" : ": " + p.Messaggio) + Rtf_B0);
}

// The outcome of a verified joint of which `parziale` was left unchecked.
std::string VerificataInParte(const std::string& parziale)
{
    return parziale.empty() ? std::string("UNIONE VERIFICATA") : "UNIONE VERIFICATA IN PARTE: " + parziale;
}

std::string Profilo(const TProfiloI& p)
{
    return p.Nome + " (h " + F(p.h, 1) + ", b " + F(p.b, 1) + ", tw " + F(p.tw, 1) + ", tf " + F(p.tf, 1) + " mm)";
}

// The beam a web joint carries and what it brings to it (N, V in N).
void RigheTraveAppoggiata(const TProfiloI& trave, double fy, double fu, double V, double N)
{
    Riga("Trave: " + Profilo(trave) + ", fy " + F(fy, 0) + ", fu " + F(fu, 0) + " N/mm²");
    Riga("Taglio di progetto V = " + F(V / 1e3) + " kN");
    if (N != 0)
        Riga("Sforzo normale della trave N = " + F(N / 1e3) + " kN (" + (N > 0 ? "trazione" : "compressione") + ")");
}

} // namespace

bool RelazionePiastraAnima(const std::filesystem::path& file, const TDatiPiastraAnima& d, const TPiastraAnima& p)
{
    if (!Apri(file, "Unione trave-colonna con piastra d'anima bullonata"))
        return false;
    TChiudi chiudi;
    RigheTraveAppoggiata(d.Trave, d.fyTrave, d.fuTrave, d.V, d.N);
    Riga("Piastra: spessore " + Mm(d.tp) + " mm, fy " + F(d.fyPiastra, 0) + ", fu " + F(d.fuPiastra, 0) +
         " N/mm², saldature a = " + Mm(d.a) + " mm");
    Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": e1 = " + Mm(d.e1) + ", p1 = " +
         Mm(d.p1) + ", e2 = " + Mm(d.e2) + " mm, distanza della trave dall'appoggio " + Mm(d.Gioco) + " mm");
    if (p.Progettato || p.NumBulloni > 0)
        Riga("Bulloni: " + std::to_string(p.NumBulloni) + " in una fila; piastra " + Mm(p.Larghezza) + " x " +
             Mm(p.Altezza) + " mm");
    Verifiche(p);
    return true;
}

bool RelazioneNervatura(const std::filesystem::path& file, const TDatiNervatura& d, const TNervatura& p)
{
    if (!Apri(file, d.Doppia ? "Unione con doppia nervatura di collegamento bullonata"
                             : "Unione con nervatura di collegamento bullonata"))
        return false;
    TChiudi chiudi;
    RigheTraveAppoggiata(d.Trave, d.fyTrave, d.fuTrave, d.V, d.N);
    if (d.tSupporto > 0)
        Riga("Faccia d'appoggio: spessore " + F(d.tSupporto, 1) + " mm, fy " + F(d.fySupporto, 0) + " N/mm²");
    if (d.IntaglioSopra > 0 || d.IntaglioSotto > 0)
        Riga("Intagli della trave: superiore " + Mm(d.IntaglioSopra) + " mm, inferiore " + Mm(d.IntaglioSotto) + " mm");
    Riga(std::string(d.Doppia ? "Due nervature, una per faccia dell'anima" : "Nervatura") + ": spessore " + Mm(d.tp) +
         " mm, fy " + F(d.fyPiastra, 0) + ", fu " + F(d.fuPiastra, 0) + " N/mm², saldature a = " + Mm(d.a) + " mm");
    Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + (d.Doppia ? " a doppia sezione" : "") +
         ": e1 = " + Mm(d.e1) + ", p1 = " + Mm(d.p1) + ", e2 = " + Mm(d.e2) +
         " mm, distanza della trave dall'appoggio " + Mm(d.Gioco) + " mm");
    if (p.Progettato || p.NumBulloni > 0)
        Riga("Bulloni: " + std::to_string(p.NumBulloni) + " in una fila; nervatura " + Mm(p.Larghezza) + " x " +
             Mm(p.Altezza) + " mm, a " + Mm(p.Quota) + " mm dall'estradosso della trave; snellezza come puntone "
             "dalle saldature ai bulloni " + F(p.Snellezza, 1));
    if (p.IngombroDado > 0)
        Riga("Bulloni fra le ali della colonna, montati e serrati lungo il loro asse: dal lato del dado " +
             Mm(p.StanzaDado) + " mm fino all'ala, servono " + Mm(p.IngombroDado) +
             (d.Precaricati ? " (bussola e testa della chiave)" : " (chiave ad anello)") + "; dal lato della testa " +
             Mm(p.StanzaTesta) + " mm, servono " + Mm(p.IngombroTesta) + " per infilare il bullone");
    Verifiche(p);
    return true;
}

bool RelazioneSquadrette(const std::filesystem::path& file, const TDatiSquadrette& d, const TSquadrette& p)
{
    if (!Apri(file, "Unione con doppia squadretta d'anima bullonata"))
        return false;
    TChiudi chiudi;
    RigheTraveAppoggiata(d.Trave, d.fyTrave, d.fuTrave, d.V, d.N);
    if (d.tSupporto > 0)
        Riga("Faccia d'appoggio: spessore " + F(d.tSupporto, 1) + " mm, fy " + F(d.fySupporto, 0) + ", fu " +
             F(d.fuSupporto, 0) + " N/mm²" +
             (d.DueLati ? "; una trave anche dall'altra parte, sugli stessi bulloni" : std::string()));
    if (d.IntaglioSopra > 0 || d.IntaglioSotto > 0)
        Riga("Intagli della trave: superiore " + Mm(d.IntaglioSopra) + " mm, inferiore " + Mm(d.IntaglioSotto) +
             " mm, lunghi " + Mm(d.LunghezzaIntaglio) + " mm dall'estremità");
    Riga("Squadrette: fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²; bulloni M" + std::to_string(d.Diametro) +
         " classe " + d.Classe + ": e1 = " + Mm(d.e1) + ", p1 = " + Mm(d.p1) + ", e2 = " + Mm(d.e2) +
         " mm, distanza della trave dall'appoggio " + Mm(d.Gioco) + " mm");
    if (p.Progettato || p.NumBulloni > 0) {
        Riga("Due squadrette " + p.Angolare.Nome + " lunghe " + Mm(p.Lunghezza) + " mm, a " + Mm(p.Quota) +
             " mm dall'estradosso della trave; " + std::to_string(p.NumBulloni) +
             " bulloni sull'anima della trave e " + std::to_string(p.NumBulloni) + " per ala sulla faccia d'appoggio");
        Riga("Fila dei bulloni a " + Mm(p.g) + " mm dallo spigolo della squadretta (eccentricità del gruppo "
             "sull'anima), a " + Mm(p.eTrave) + " mm dall'estremità della trave; passo trasversale sulla faccia " +
             Mm(p.Passo) + " mm");
        if (p.TStub.Calcolato)
            Riga("Ala tirata sulla faccia (T-stub): m = " + F(p.TStub.m, 1) + " mm, n = " + F(p.TStub.n, 1) +
                 " mm, leff = " + F(p.TStub.leff, 1) + " mm, " + (p.TStub.Leva ? "con" : "senza") +
                 " effetto leva, FT,Rd = " + F(p.TStub.FTRd / 1e3) + " kN");
    }
    if (d.Coprigiunto) {
        Riga("Coprigiunto delle ali superiori delle travi secondarie sopra la principale: momento all'estremità "
             "delle secondarie M = " + F(d.M / 1e6) + " kNm, di un segno o dell'altro; varco libero fra le ali " +
             F(d.Varco, 1) + " mm");
        const auto& c = p.Coprigiunto;
        if (c.File > 0) {
            Riga("Coppia del coprigiunto e dei bulloni d'anima delle squadrette: braccio z = " + F(c.z, 1) +
                 " mm, T = M / z = " + F(c.T / 1e3) + " kN, di trazione o di compressione nel coprigiunto, portata "
                 "dalle squadrette con N (spinte sull'anima della principale o tirate dalle ali d'appoggio)");
            Riga("Coprigiunto " + Mm(c.Spessore) + " x " + Mm(c.Larghezza) + " x " + Mm(c.Lunghezza) +
                 " mm; su ciascuna ala " + std::to_string(2 * c.File) + " bulloni M" + std::to_string(c.Diametro) +
                 " classe " + d.Classe + " in " + std::to_string(c.File) + (c.File == 1 ? " fila" : " file") +
                 ": e1 = " + Mm(c.e1) + ", p1 = " + Mm(c.p1) + ", interasse delle linee " + Mm(c.w) +
                 ", e2 = " + Mm(c.e2) + " mm");
        }
    }
    Verifiche(p, VerificataInParte(d.NonProgettato));
    return true;
}

bool RelazionePiastraBase(const std::filesystem::path& file, const TDatiPiastraBase& d, const TPiastraBase& p)
{
    if (!Apri(file, "Piastra di base su calcestruzzo"))
        return false;
    TChiudi chiudi;
    Riga("Colonna: " + Profilo(d.Colonna));
    Riga("Azioni di progetto: N = " + F(d.N / 1e3) + " kN (compressione), V = " + F(d.V / 1e3) + " kN");
    if (d.M > 0)
        Riga("Momento nel piano dell'anima della colonna: M = " + F(d.M / 1e6) + " kNm");
    if (!std::isnan(d.Nmin))
        Riga(d.Nmin < 0 ? "Sollevamento: N = " + F(-d.Nmin / 1e3) + " kN (trazione)"
                        : "Compressione minima: N = " + F(d.Nmin / 1e3) + " kN");
    Riga("Piastra " + Mm(d.B) + " x " + Mm(d.L) + " mm, fy " + F(d.fy, 0) + " N/mm²; calcestruzzo fck " +
         F(d.fck, 0) + " N/mm², appoggio " + Mm(d.Bs) + " x " + Mm(d.Ls) + " mm");
    const TAcciaioTirafondi acc = AcciaioTirafondi(d.Tirafondi, d.Diametro, d.Classe);
    Riga(std::to_string(d.NumTirafondi) + " tirafondi " + acc.Descrizione + " a " +
         Mm(d.DistBordo) + " mm dai bordi" +
         (d.hef > 0 ? ", " + NomeTirafondi(d.Tirafondi) +
                          (d.Tirafondi == TTipoTirafondi::Chimico
                               ? " (τRk " + F(d.TauRk, 1) + " N/mm² in calcestruzzo fessurato, γinst 1.4, nessun tiro di lunga durata)"
                               : std::string()) +
                          (d.Tirafondi == TTipoTirafondi::Uncinato ? " (barra nervata, aderenza con l'uncino)" : std::string()) +
                          ", profondità di ancoraggio " + Mm(d.hef) + " mm nel plinto alto " + Mm(d.hSupporto) +
                          " mm; calcestruzzo fessurato, fessurazione affidata all'armatura del plinto"
                    : std::string()));
    Riga("Acciaio di un tirafondo: As = " + F(acc.As, 0) + " mm², Ft,Rd = " + F(acc.FtRd / 1e3) + " kN, Fv,Rd = " +
         F(acc.FvRd / 1e3) + " kN");
    if (p.Progettato || p.Spessore > 0) {
        Riga("Spessore della piastra " + Mm(p.Spessore) + " mm");
        Riga("alfa = " + F(p.Alfa, 3) + ", fjd = " + F(p.fjd) + " N/mm², c = " + F(p.c) + " mm, area efficace " +
             F(p.Aeff, 0) + " mm²");
        if (p.FTRd > 0)
            Riga("Tirafondi oltre ciascuna ala: m = " + F(p.mTirafondi, 1) + " mm, leff = " + F(p.LeffTirafondi, 1) +
                 " mm, FT,Rd = " + F(p.FTRd / 1e3) + " kN; resistenza al sollevamento " + F(p.NtRd / 1e3) + " kN");
        if (p.FCRd > 0)
            Riga("Sotto il momento: tirafondi a zT = " + F(p.zT, 1) + " mm, ala compressa a zC = " + F(p.zC, 1) +
                 " mm dall'asse della colonna, FC,Rd = " + F(p.FCRd / 1e3) + " kN");
        if (p.SaldaturaAla > 0 || p.SaldaturaAnima > 0)
            Riga("Saldature a cordone d'angolo della colonna alla piastra: gola " +
                 (p.SaldaturaAla > 0 ? Mm(p.SaldaturaAla) + " mm sulle ali" : std::string("minima sulle ali")) + ", " +
                 (p.SaldaturaAnima > 0 ? Mm(p.SaldaturaAnima) + " mm sull'anima" : std::string("minima sull'anima")) +
                 "; la compressione passa per contatto");
    }
    Verifiche(p,
              VerificataInParte(p.CalcestruzzoDaVerificare
                                    ? "calcestruzzo attorno ai tirafondi non verificato, profondità di ancoraggio non data"
                                    : ""));
    return true;
}

bool RelazioneFlangia(const std::filesystem::path& file, const TDatiFlangia& d, const TFlangia& p)
{
    const bool colonna = d.Colonna.h > 0;
    const bool anima = colonna && d.SullAnima;
    const bool contro = colonna && d.Contropiastra && !d.SullAnima;
    const bool dueLati = anima && d.DueLati;
    const bool rasa = p.Rasa;
    const bool dueAli = colonna && !anima && !contro && d.DueAli;
    if (!Apri(file, dueAli && rasa ? "Giunto trave-colonna con flange a filo sulle due ali della colonna"
                    : dueAli       ? "Giunto trave-colonna con flange estese sulle due ali della colonna"
                    : contro && rasa  ? "Giunto trave-colonna con flangia a filo su contropiastra saldata alle ali della colonna"
                    : dueLati && rasa ? "Giunto trave-colonna con flange a filo sulle due facce dell'anima della colonna"
                    : anima && rasa   ? "Giunto trave-colonna con flangia a filo sull'anima della colonna"
                    : contro    ? "Giunto trave-colonna con flangia estesa su contropiastra saldata alle ali della colonna"
                    : dueLati ? "Giunto trave-colonna con flange estese sulle due facce dell'anima della colonna"
                    : anima ? "Giunto trave-colonna con flangia estesa sull'anima della colonna"
                    : colonna && rasa ? "Giunto trave-colonna con flangia a filo sull'ala della colonna"
                    : colonna ? "Giunto trave-colonna con flangia estesa sull'ala della colonna"
                              : "Giunto trave-trave con flangia estesa"))
        return false;
    TChiudi chiudi;
    Riga(std::string(colonna && !dueAli ? "Trave: " : "Travi: ") + Profilo(d.Trave) + ", fy " + F(d.fy, 0) + ", fu " +
         F(d.fu, 0) + " N/mm²");
    if (anima)
        Riga("Colonna: " + Profilo(d.Colonna) + ", fy " + F(d.fyColonna, 0) + ", fu " + F(d.fuColonna, 0) +
             " N/mm²; flangia sull'anima fra i raccordi delle ali, bulloni a " +
             F((d.Colonna.h - 2 * d.Colonna.tf - d.w) / 2, 1) + " mm dalle facce interne delle ali");
    else if (colonna && !contro)
        Riga("Colonna: " + Profilo(d.Colonna) + ", fy " + F(d.fyColonna, 0) + ", fu " + F(d.fuColonna, 0) +
             " N/mm²; bulloni a " + F((d.Colonna.b - d.w) / 2, 1) + " mm dai bordi dell'ala");
    Riga("Azioni di progetto: M = " + F(d.M / 1e6) + " kNm, V = " + F(d.V / 1e3) + " kN" +
         (d.N != 0 ? ", N = " + F(std::abs(d.N) / 1e3) + " kN" : std::string()));
    if (d.Mopposto > 0)
        Riga("Momento di segno opposto: M = " + F(d.Mopposto / 1e6) + " kNm (tesa l'ala " + (rasa ? "compressa sotto M" : "senza estensione") + ")");
    if (rasa)
        Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ", interasse " + Mm(d.w) +
             " mm; flangia a filo della trave, senza estensione: prima fila tesa a " + Mm(d.Sotto) +
             " mm sotto l'ala tesa, seconda a " + Mm(p.PassoRasa) + " mm sotto la prima");
    else
        Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ", interasse " + Mm(d.w) +
             " mm; fila esterna a " + Mm(d.Sopra) + " mm e fila interna a " + Mm(d.Sotto) + " mm dall'ala tesa");
    if (p.Progettato || p.Spessore > 0) {
        Riga("Spessore della flangia " + Mm(p.Spessore) + " mm");
        Riga("File tese: Fr1 = " + F(p.Fr1 / 1e3) + " kN a h1 = " + F(p.h1, 1) + " mm, Fr2 = " + F(p.Fr2 / 1e3) +
             " kN a h2 = " + F(p.h2, 1) + " mm; MRd = " + F(p.MRd / 1e6) + " kNm");
        if (rasa)
            Riga("Flangia a filo, T-stub delle file tese (EN 1993-1-8 §6.2.6.5, prospetto 6.6): prima fila accanto "
                 "all'ala tesa, leff = min(2π m; α m) con α = 4,45 = " + F(p.lRiga1, 1) +
                 " mm; seconda fila interna, leff = min(2π m; 4 m + 1,25 e) = " + F(p.lRiga2, 1) +
                 " mm; le due file in gruppo, leff = min(π m + 3 p; 1,5 p + α m − (2 m + 0,625 e)) = " +
                 F(p.lGruppo, 1) + " mm, Fr,gruppo = " + F(p.FrGruppo / 1e3) +
                 " kN; anima della trave tesa sulle stesse lunghezze (§6.2.6.8)");
        if (p.Fr3 > 0)
            Riga("Momento di segno opposto: Fr3 = " + F(p.Fr3 / 1e3) + " kN a h3 = " + F(p.h3, 1) + " mm; MRd = " +
                 F(p.MRdOpposto / 1e6) + " kNm");
        if (anima) {
            Riga("Colonna, anima inflessa fuori dal suo piano (linee di plasticizzazione, anima incastrata lungo le "
                 "ali, luce L = " + F(p.LuceAnima, 1) + " mm): un'impronta b1 x h1 la attraversa con P = 4 mpl (2 η "
                 "+ " + (d.ColonnaInterrotta ? "2" : "4") + " √(1 − β)) / (1 − β), β = b1 / L (al più 0,85), η = h1 / L" +
                 (d.ColonnaInterrotta ? ", la colonna finisce al nodo: bordo libero dell'anima accanto a ogni impronta"
                                      : "") +
                 "; un bullone da solo col suo ventaglio " + (d.ColonnaInterrotta ? "2" : "4") + " π mpl = " +
                 F(p.VentaglioAnima / 1e3) + " kN; punzonamento dei bulloni nell'anima");
            Riga(std::string(p.SigmaTrazioneColonna > p.SigmaColonna ? "Tensione di trazione"
                                                                      : "Tensione di compressione") +
                 " nell'anima della colonna σ = " + F(std::max(p.SigmaColonna, p.SigmaTrazioneColonna), 1) +
                 " N/mm² (compressione " + F(p.SigmaColonna, 1) + ", trazione " + F(p.SigmaTrazioneColonna, 1) +
                 " N/mm²), mpl ridotto di k = 1 − (σ / fy)² = " + F(p.kSigmaAnima, 3) + "; fila esterna " +
                 F(p.Fr1Colonna / 1e3) + " kN, fila interna " + F(p.Fr2Colonna / 1e3) +
                 " kN, le due file insieme " + F(p.GruppoColonna / 1e3) + " kN, sotto l'ala compressa " +
                 F(p.FcColonna / 1e3) + " kN");
            if (p.tIrrigidimenti > 0)
                Riga("Costole sul retro dell'anima: un piatto " + Mm(p.bIrrigidimenti) + " x " + Mm(p.tIrrigidimenti) +
                     " mm a ciascuna ala della trave, fra le ali della colonna, smussato di " +
                     Mm(p.SmussoIrrigidimenti) + " mm sui raccordi, saldato ad anima e ali con cordoni d'angolo a = " +
                     Mm(p.aIrrigidimenti) + " mm; porta alle ali della colonna la forza di ciascuna ala della trave "
                     "(taglio del piatto lungo le ali, taglio dell'anima lungo la saldatura, cordoni): " +
                     F(p.FcIrrigidimenti / 1e3) + " kN; le due file insieme e l'ala compressa non inflettono più "
                     "l'anima, ciascuna fila tiene la propria impronta");
            if (dueLati)
                Riga("Due travi uguali sulle due facce dell'anima, flange uguali, bulloni passanti comuni alle due "
                     "flange: dove i momenti delle travi si equilibrano l'anima non è inflessa; flange e bulloni per il "
                     "momento maggiore delle due travi, l'anima per il loro squilibrio ΔM = " +
                     F(d.MSquilibrio / 1e6) + " kNm, MRd,anima = " + F(p.MRdAnima / 1e6) +
                     " kNm (le file limitate dalla sola anima); sul rifollamento dell'anima i tagli delle due travi, " +
                     F(std::abs(d.V) / 1e3) + " + " + F(d.VAltra / 1e3) + " kN");
        } else if (contro) {
            Riga("Colonna: " + Profilo(d.Colonna) + ", fy " + F(d.fyColonna, 0) + ", fu " + F(d.fuColonna, 0) +
                 " N/mm²; contropiastra " + Mm(p.lContropiastra) + " x " + Mm(d.Colonna.h) + " x " + Mm(p.Spessore) +
                 " mm saldata sulle punte delle ali dalla parte dell'anima, cordoni d'angolo a = " +
                 Mm(p.aContropiastra) + " mm; dadi fra le ali, l'anima non è caricata");
            Riga("Contropiastra inflessa fuori dal suo piano (linee di plasticizzazione, appoggiata sulle mezzerie "
                 "delle ali, luce L = " + F(p.LuceContropiastra, 1) + " mm): un'impronta b1 x h1 la attraversa con P "
                 "= 2 mpl h1 / a + f1 + f2, a = (L − b1) / 2, a ciascun estremo f = min(4 mpl √(L / a), 2 mpl s / a) "
                 "(s la contropiastra oltre l'impronta); un bullone col suo ventaglio 4 π mpl = " +
                 F(p.VentaglioAnima / 1e3) + " kN; punzonamento dei bulloni nella contropiastra");
            Riga(std::string(p.SigmaTrazioneColonna > p.SigmaColonna ? "Tensione di trazione"
                                                                      : "Tensione di compressione") +
                 " della colonna σ = " + F(std::max(p.SigmaColonna, p.SigmaTrazioneColonna), 1) +
                 " N/mm², mpl ridotto di k = 1 − (σ / fy)² = " + F(p.kSigmaAnima, 3) + "; fila esterna " +
                 F(p.Fr1Colonna / 1e3) + " kN, fila interna " + F(p.Fr2Colonna / 1e3) +
                 " kN, le due file insieme " + F(p.GruppoColonna / 1e3) + " kN, sotto l'ala compressa " +
                 F(p.FcColonna / 1e3) + " kN");
        } else if (colonna) {
            const bool costole = p.tIrrigidimenti > 0;
            if (dueAli)
                Riga("Due travi uguali sulle due ali della colonna, una di fronte all'altra, flange uguali, ciascuna "
                     "con i suoi 6 bulloni sulla propria ala: flange e bulloni per le azioni maggiori delle due travi; "
                     "ciascuna ala della colonna inflessa dalle file della propria flangia; il pannello d'anima a "
                     "taglio con i momenti delle due travi, l'altra fra " + F(d.MAltraMin / 1e6) + " e " +
                     F(d.MAltraMax / 1e6) + " kNm (positivo dove gira come M), al loro accoppiamento peggiore");
            Riga(std::string(costole ? "Colonna, ala inflessa (EN 1993-1-8 6.2.6.4; l'anima tesa affidata alle costole): "
                                     : "Colonna, ala inflessa e anima tesa (EN 1993-1-8 6.2.6.3, 6.2.6.4): ") +
                 (p.Rasa ? "prima fila, come fila d'estremità con la colonna finita all'estradosso della trave, "
                         : "fila esterna ") +
                 F(p.Fr1Colonna / 1e3) + " kN, " + (p.Rasa ? "seconda fila " : "fila interna ") +
                 F(p.Fr2Colonna / 1e3) + " kN, le due file insieme " + F(p.GruppoColonna / 1e3) + " kN");
            Riga("Colonna, tensione di compressione nell'anima alla radice del raccordo σcom,Ed = " +
                 F(p.SigmaColonna, 1) + " N/mm², kwc = " + F(p.kwc, 3) + "; anima compressa (6.2.6.2) " +
                 F(p.FcColonna / 1e3) + " kN" + (costole ? ", affidata alle costole" : ""));
            Riga("Pannello d'anima della colonna a taglio (5.3, 6.2.6.1): beta = " + F(p.Beta) + ", z = " +
                 F(p.zPannello, 1) + " mm, Vwp,Ed = " + F(p.VwpEd / 1e3) + " kN, Vwp,Rd = " + F(p.VwpRd / 1e3) +
                 " kN" +
                 (p.FattorePannello < 0.9 - 1e-12
                      ? "; tensione media della colonna " + F(p.SigmaMediaColonna, 1) +
                            " N/mm², il fattore 0,9 ridotto a √(1 − (σ / fy)²) = " + F(p.FattorePannello, 3) +
                            " (EN 1993-1-1 6.2.1(5))"
                      : std::string()));
            if (costole)
                Riga("Costole trasversali della colonna: due coppie di piatti " + Mm(p.bIrrigidimenti) + " x " +
                     Mm(p.tIrrigidimenti) + " mm alle ali della trave, smussate di " + Mm(p.SmussoIrrigidimenti) +
                     " mm sui raccordi, saldate ad ali e anima con cordoni d'angolo a = " + Mm(p.aIrrigidimenti) +
                     " mm; resistenza a compressione " + F(p.FcIrrigidimenti / 1e3) + " kN, a trazione " +
                     F(p.FtIrrigidimenti / 1e3) + " kN");
            if (p.tPiattoAnima > 0)
                Riga("Piatto d'anima supplementare su una faccia dell'anima: " + Mm(p.lPiattoAnima) + " x " +
                     Mm(p.bPiattoAnima) + " x " + Mm(p.tPiattoAnima) +
                     " mm, dello stesso acciaio della colonna, saldato sui bordi con cordoni d'angolo a = " +
                     Mm(p.aPiattoAnima) + " mm");
        }
    }
    Verifiche(p);
    return true;
}

namespace {

bool RelazioneSediaAngolare(const std::filesystem::path& file, const TDatiSediaAngolare& d, const TSediaAngolare& p)
{
    if (!Apri(file, "Sedia sotto la flangia"))
        return false;
    TChiudi chiudi;
    if (d.SullAla)
        Riga("Angolare a lati uguali imbullonato con l'ala verticale sull'ala della colonna, sotto la flangia, largo "
             "quanto l'ala, due bulloni all'interasse della flangia ai lati dell'anima: vi poggiano il bordo inferiore "
             "della flangia e l'ala inferiore della trave; porta l'intero taglio d'estremità della trave, V = " +
             F(d.V / 1e3) + " kN (le verifiche della flangia lo tengono anch'esse)" +
             (d.DueAli ? "; una sedia uguale, sui suoi bulloni, sotto la trave sull'altra ala della colonna"
                       : std::string()));
    else
        Riga("Angolare a lati uguali imbullonato con l'ala verticale sull'anima della colonna, sotto la flangia, fra le "
             "ali della colonna: vi poggiano il bordo inferiore della flangia e l'ala inferiore della trave; porta "
             "l'intero taglio d'estremità della trave, V = " + F(d.V / 1e3) + " kN (le verifiche della flangia lo "
             "tengono anch'esse)" +
             (d.DueLati ? "; una sedia uguale sotto la trave sull'altra faccia dell'anima, bulloni passanti per i due "
                          "angolari e l'anima, taglio dell'altra trave " + F(d.VAltra / 1e3) + " kN"
                        : std::string()));
    Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ", acciaio dell'angolare fy " +
         F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²");
    if (p.Progettato) {
        Riga("Angolare " + p.Angolare.Nome + " (r " + Mm(p.Angolare.r) + " mm) lungo " + Mm(p.Lunghezza) +
             " mm, ala d'appoggio in alto, " + std::to_string(p.NumBulloni) + " bulloni in una fila a g = " + Mm(p.g) +
             " mm dal tallone, a " + Mm(p.e1) + " mm dalla punta dell'ala verticale, " + Mm(p.e2) +
             " mm dalle estremità, passo " + Mm(p.Passo) + " mm");
        Riga("Il bordo della flangia non è contato in appoggio: l'ala della trave poggia oltre la flangia su ss = " +
             Mm(p.ss) + " mm, il minimo che chiede la sua anima (EN 1993-1-5 6, tipo (c) all'estremità), la "
             "reazione a x = tp + ss / 2 = " + F(p.x, 1) + " mm dalla faccia dell'anima; l'ala d'appoggio inflessa "
             "all'attacco (t + r dal tallone)");
        Riga(std::string("La rotazione V x è una coppia del tiro dei bulloni e della punta dell'ala verticale premuta ") +
             (d.SullAla ? "sull'ala della colonna" : "sull'anima") + " (a − g più in basso): T = V x / (a − g) = " +
             F(p.Tiro / 1e3) + " kN; l'ala verticale porta V x fino alla fila dei fori (sezione netta)");
        if (d.SullAla)
            Riga("Ala della colonna inflessa dal tiro (EN 1993-1-8 6.2.6.4, prospetto 6.4, fila " +
                 std::string(d.ColonnaInterrotta ? "d'estremità, a un'altezza di trave dalla fine della colonna"
                                                 : "interna") +
                 "): m = " + F(p.mAla, 1) + " mm, leff,1 = " + F(p.Leff1Ala, 1) + " mm, leff,2 = " +
                 F(p.Leff2Ala, 1) + " mm, FT,Rd = " + F(p.FTAla / 1e3) + " kN; forza di leva Q = " +
                 F(p.Leva / 1e3) + " kN sui bulloni; anima della colonna tesa (6.2.6.3, beta = " + F(d.Beta) +
                 ") " + F(p.FtAnimaTesa / 1e3) + " kN");
        else
            Riga("Anima della colonna inflessa fuori dal suo piano (incastrata lungo le ali, luce L = " +
                 F(p.LuceAnima, 1) + " mm, mpl ridotto di k = " + F(d.kAnima, 3) + "): la fila b1 = (n − 1) p + dm con "
                 "P = 4 mpl (2 η + " + (d.ColonnaInterrotta ? "2" : "4") + " √(1 − β)) / (1 − β) = " +
                 F(p.PAnima / 1e3) + " kN, un bullone col suo ventaglio " + (d.ColonnaInterrotta ? "2" : "4") +
                 " π mpl = " + F(p.VentaglioAnima / 1e3) + " kN" +
                 (d.DueLati ? "; con le due sedie l'anima prende tutto il tiro di questa (il taglio contemporaneo "
                              "dell'altra trave non è noto, il suo minimo può essere nullo)"
                            : std::string()));
    }
    Verifiche(p, "SEDIA VERIFICATA", "SEDIA NON VERIFICATA");
    return true;
}

} // namespace

bool RelazioneFlangiaSedia(const std::filesystem::path& file, const TDatiFlangia& d, const TFlangia& p,
                           const TDatiSediaAngolare& s, const TSediaAngolare& q)
{
    if (!Apri(file, s.SullAla ? (s.DueAli ? "Flange sulle due ali della colonna con sedie"
                                          : "Flangia sull'ala della colonna con sedia")
                    : d.DueLati ? "Flange sulle due facce dell'anima della colonna con sedie"
                                : "Flangia sull'anima della colonna con sedia"))
        return false;
    // The two parts' reports are sections of this one: they must not close it.
    const bool proprio = documentoProprio;
    documentoProprio = false;
    const bool a = RelazioneFlangia(file, d, p);
    documentoProprio = false;
    const bool c = RelazioneSediaAngolare(file, s, q);
    documentoProprio = proprio;
    TChiudi chiudi;
    return a && c;
}

bool RelazioneCollegamentoControventi(const std::filesystem::path& file, const TDatiCollegamentoControventi& d,
                                      const TCollegamentoControventi& p)
{
    // "alla piastra", "all'ala".
    const auto alla = [](const std::string& nome) {
        return std::string(!nome.empty() && std::string("aeiou").find(nome[0]) != std::string::npos ? "all'" : "alla ") +
               nome;
    };
    if (!Apri(file, "Collegamento dei controventi " + alla(d.NomePiastra)))
        return false;
    TChiudi chiudi;
    const bool colonna = d.Faccia > 0;
    Riga(std::string(colonna ? "Fazzoletto rettangolare nel piano del controvento, saldato " + alla(d.NomePiastra) +
                                   " e " + alla(d.NomeFaccia) + " (a " + Mm(d.Faccia) +
                                   " mm dall'asse della colonna)"
                             : "Fazzoletto saldato sulla " + d.NomePiastra + " nel piano del controvento") +
         ", fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²; bulloni classe " + d.Classe +
         " in una fila sull'ala dell'angolare");
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& c = d.Controventi[k];
        Riga("Controvento " + std::to_string(k + 1) + ": angolare " + Mm(c.b) + "x" + Mm(c.h) + "x" + F(c.t, 1) +
             " mm, fy " + F(c.fy, 0) + " N/mm², inclinazione " + F(c.Alzo, 1) + "°, trazione " +
             F(std::max(c.Nmax, 0.0) / 1e3) + " kN, compressione " + F(std::max(-c.Nmin, 0.0) / 1e3) +
             " kN, taglio d'estremità " + F(c.V / 1e3) + " kN");
        if (k < p.Controventi.size() && p.Controventi[k].NumBulloni > 0) {
            const auto& g = p.Controventi[k];
            Riga("  " + std::to_string(g.NumBulloni) + " bulloni M" + std::to_string(g.Diametro) + ", e1 " + Mm(g.e1) +
                 ", p1 " + Mm(g.p1) + ", e2 " + Mm(g.e2) + " mm; primo bullone a " + Mm(g.s) +
                 " mm dalla piastra; larghezza di Whitmore " + F(g.bw, 1) + " mm, lunghezza media (Thornton) " +
                 F(g.Lm, 1) + " mm, lunghezza libera 2 volte essa; saldature " +
                 (colonna ? "sulla piastra " + Mm(g.Lw) + " mm per lato, gola " + Mm(g.a) +
                                " mm (la componente orizzontale), sulla colonna " + Mm(g.Lv) + " mm per lato, gola " +
                                Mm(g.aColonna) +
                                " mm (la componente verticale e il suo momento rispetto all'asse della colonna)"
                          : F(g.Lw, 1) + " mm per lato, gola " + Mm(g.a) + " mm"));
        }
    }
    if (p.Spessore > 0)
        Riga("Spessore del fazzoletto " + Mm(p.Spessore) + " mm");
    if (colonna) {
        Riga("Punto di lavoro sull'asse della colonna al piano della piastra: la piastra riceve la componente "
             "orizzontale, la colonna la componente verticale lungo il proprio asse; il collegamento è verificato "
             "con lo sforzo assiale del controvento e con il suo taglio d'estremità, preso sia nel piano del "
             "fazzoletto sia ortogonale ad esso (il fazzoletto inflesso fuori dal suo piano sul lato saldato più "
             "vicino ai bulloni)");
        Verifiche(p);
        return true;
    }
    Riga("Il fazzoletto è verificato come saldato alla sola piastra, con le saldature centrate dove l'asse del "
         "controvento la incontra: il suo inserimento accanto alla colonna, la saldatura alla colonna e "
         "l'eccentricità del punto di lavoro sono da verificare a parte");
    Verifiche(p, VerificataInParte("inserimento del fazzoletto accanto alla colonna da verificare a parte"));
    return true;
}

bool RelazioneCoprigiunto(const std::filesystem::path& file, const TDatiCoprigiunto& d, const TCoprigiunto& p)
{
    if (!Apri(file, "Giunto con coprigiunti bullonati d'ala e d'anima"))
        return false;
    TChiudi chiudi;
    const bool due = d.Altro.h > 0 && (d.Altro.h != d.Profilo.h || d.Altro.b != d.Profilo.b ||
                                      d.Altro.tw != d.Profilo.tw || d.Altro.tf != d.Profilo.tf || d.Altro.r != d.Profilo.r);
    Riga(std::string(due ? "Profili: " + Profilo(d.Profilo) + " e " + Profilo(d.Altro) : "Profilo: " + Profilo(d.Profilo)) +
         ", fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²; distanza fra le estremità " + Mm(d.Gioco) + " mm");
    if (due)
        Riga("Imbottiture del profilo più basso e dell'anima più sottile (EN 1993-1-8 3.6.1(12), βp = 9 d / (8 d + "
             "3 tp) dove tp > d / 3): sulle ali " + Mm(p.tPaccoAla) + " mm, βp = " + F(p.BetaPAla, 3) +
             "; su ciascuna faccia dell'anima " + Mm(p.tPaccoAnima) + " mm, βp = " + F(p.BetaPAnima, 3) +
             "; coprigiunti d'ala larghi quanto l'ala più stretta, ogni lato con la forza d'ala del suo profilo");
    Riga("Azioni di progetto: M = " + F(d.M / 1e6) + " kNm, V = " + F(d.V / 1e3) + " kN, N = " + F(std::abs(d.N) / 1e3) +
         " kN (dei due segni), M asse debole = " + F(d.Mdebole / 1e6) + " kNm, V asse debole = " + F(d.VFuori / 1e3) +
         " kN");
    Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": e1 = " + Mm(p.e1) + ", p1 = " +
         Mm(p.p1) + ", e2 = " + Mm(p.e2) + " mm, interasse delle file d'ala " + Mm(p.w) +
         " mm, fila d'anima a " + Mm(p.ew) + " mm dal centro del giunto");
    Riga("Ali: forza di ciascuna ala M / (h - tf) + N / 2 = " + F(p.FAla / 1e3) + " kN, metà coprigiunto più "
         "sollecitata (con il momento attorno all'asse debole) " + F(p.FMezzaAla / 1e3) + " kN");
    if (p.Progettato) {
        Riga("Coprigiunti d'ala: spessore " + Mm(p.tAla) + " mm, " +
             Mm(d.Altro.h > 0 ? std::min(d.Profilo.b, d.Altro.b) : d.Profilo.b) + " x " + Mm(p.LAla) +
             " mm, " + std::to_string(p.RigheAla) + " file di 2 bulloni per parte" +
             (p.BetaLf < 1 ? ", giunto lungo βLf = " + F(p.BetaLf, 3) : std::string()));
        Riga("Coprigiunti d'anima: due piastre di spessore " + Mm(p.tAnima) + " mm, " + Mm(p.LAnima) + " x " +
             Mm(p.hAnima) + " mm, " + std::to_string(p.BulloniAnima) + " bulloni per parte");
    }
    Verifiche(p);
    return true;
}

bool RelazioneFazzolettoControventi(const std::filesystem::path& file, const TDatiFazzolettoControventi& d,
                                    const TFazzolettoControventi& p)
{
    if (!Apri(file, "Fazzoletto di nodo dei controventi"))
        return false;
    TChiudi chiudi;
    Riga("Fazzoletto nel piano dei controventi, a due a due in linea attraverso il nodo, fy " + F(d.fy, 0) + ", fu " +
         F(d.fu, 0) + " N/mm²; bulloni classe " + d.Classe + " in una fila sull'ala di ciascun angolare; estremità " +
         "dei controventi distanti " + Mm(d.Gioco) + " mm fra loro");
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& c = d.Controventi[k];
        Riga("Controvento " + std::to_string(k + 1) + ": angolare " + Mm(c.b) + "x" + Mm(c.h) + "x" + F(c.t, 1) +
             " mm, fy " + F(c.fy, 0) + " N/mm², direzione " + F(c.Alzo, 1) + "°, trazione " +
             F(std::max(c.Nmax, 0.0) / 1e3) + " kN, compressione " + F(std::max(-c.Nmin, 0.0) / 1e3) +
             " kN, taglio d'estremità " + F(c.V / 1e3) + " kN");
        if (p.Progettato && k < p.Controventi.size()) {
            const auto& g = p.Controventi[k];
            Riga("  " + std::to_string(g.NumBulloni) + " bulloni M" + std::to_string(g.Diametro) + ", e1 " + Mm(g.e1) +
                 ", p1 " + Mm(g.p1) + ", e2 " + Mm(g.e2) + " mm; primo bullone a " + Mm(g.s) +
                 " mm dal nodo, estremità del controvento a " + Mm(p.Estremi[k]) + " mm; larghezza di Whitmore " +
                 F(g.bw, 1) + " mm; lunghezza libera fra i bulloni della linea " + F(g.Lm, 1) + " mm");
        }
    }
    if (p.Progettato)
        Riga("Spessore del fazzoletto " + Mm(p.Spessore) + " mm");
    Verifiche(p);
    return true;
}

bool RelazioneFlangiaColonna(const std::filesystem::path& file, const TDatiFlangiaColonna& d,
                             const TFlangiaColonna& p)
{
    if (!Apri(file, "Giunto flangiato fra due colonne"))
        return false;
    TChiudi chiudi;
    Riga("Colonna inferiore: " + Profilo(d.Inferiore) + "; colonna superiore: " + Profilo(d.Superiore) +
         "; flange fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²");
    Riga("Azioni di progetto: N da " + F(d.Nmin / 1e3) + " a " + F(d.Nmax / 1e3) + " kN (trazione positiva), M = " +
         F(d.M / 1e6) + " kNm, V = " + F(d.V / 1e3) + " kN, M asse debole = " + F(d.Mdebole / 1e6) +
         " kNm, V asse debole = " + F(d.VFuori / 1e3) + " kN (dei due segni)");
    Riga("Compressione trasmessa per contatto fra le flange; trazione alla fila di bulloni oltre l'ala tesa, "
         "equilibrio attorno al baricentro dell'ala compressa");
    if (p.Progettato) {
        Riga("Flange: due piastre " + Mm(p.bp) + " x " + Mm(p.hp) + " x " + Mm(p.Spessore) + " mm; 4 bulloni M" +
             std::to_string(p.Diametro) + " classe " + d.Classe + ", una fila di 2 oltre ciascuna ala a " + Mm(p.s) +
             " mm dalla faccia dell'ala, interasse " + Mm(p.w) + " mm, distanze dai bordi " + Mm(p.e) + " mm");
        Riga("Fila tesa: Ft = " + F(p.Ft / 1e3) + " kN, braccio " + F(p.zT + p.zC, 1) + " mm; T-stub mx = " +
             F(p.mInf, 1) + " / " + F(p.mSup, 1) + " mm, FT,Rd = " + F(p.FTRdInf / 1e3) + " / " +
             F(p.FTRdSup / 1e3) + " kN (colonna inferiore / superiore), " +
             (p.Leva ? "con effetto leva" : "senza effetto leva") + "; trazione del bullone " +
             F(p.TrazioneBullone / 1e3) + " kN");
        Riga("Saldature a cordone d'angolo: ali a = " + Mm(p.af) + " mm, anima a = " + Mm(p.aw) + " mm");
    }
    Verifiche(p);
    return true;
}

bool RelazioneSaldaturaTesta(const std::filesystem::path& file, const TDatiSaldaturaTesta& d,
                             const TSaldaturaTesta& p)
{
    if (!Apri(file, d.Colonne ? "Giunto saldato di testa fra due colonne" : "Giunto saldato di testa fra due travi"))
        return false;
    TChiudi chiudi;
    Riga(std::string(d.Colonne ? "Colonne: " : "Travi: ") + Profilo(d.Profilo) + "; acciaio più debole fy " +
         F(d.fy, 0) + " N/mm²");
    Riga("Azioni di progetto: N da " + F(d.Nmin / 1e3) + " a " + F(d.Nmax / 1e3) + " kN (trazione positiva), M = " +
         F(d.M / 1e6) + " kNm, V = " + F(d.V / 1e3) + " kN, M asse debole = " + F(d.Mdebole / 1e6) +
         " kNm, V asse debole = " + F(d.VFuori / 1e3) + " kN, torsione = " + F(d.Mt / 1e6) + " kNm (dei due segni)");
    if (d.AngoloPianta != 0 || d.AngoloProspetto != 0)
        Riga("Taglio delle estremità inclinato di " + F(std::abs(d.AngoloPianta), 1) + "° in pianta e " +
             F(std::abs(d.AngoloProspetto), 1) + "° in prospetto sulla sezione retta");
    Riga("Saldature di testa a piena penetrazione: resistenza pari a quella della parte più debole collegata; "
         "verificata la sezione del profilo al giunto con le resistenze elastiche (sforzo normale e momenti sommati "
         "linearmente, ridotte per il taglio oltre metà della sua resistenza)");
    if (p.A > 0)
        Riga("Sezione: A = " + F(p.A / 100) + " cm², Wel,y = " + F(p.Wely / 1e3, 1) + " cm³, Wel,z = " +
             F(p.Welz / 1e3, 1) + " cm³, Av = " + F(p.Avz / 100) + " cm² (anima), " + F(p.Avy / 100) +
             " cm² (ali), It = " + F(p.It / 1e4) + " cm⁴; anima c/t = " + F(p.SnellezzaAnima, 1) +
             (p.LimiteAnima > 0 ? " (limite di classe 3: " + F(p.LimiteAnima, 1) + ")" : " (tesa)") + ", ala c/t = " +
             F(p.SnellezzaAla, 1) + (p.LimiteAla > 0 ? " (limite di classe 3: " + F(p.LimiteAla, 1) + ")" : " (tesa)"));
    if (p.Progettato) {
        Riga("Ali: 2 saldature di testa a piena penetrazione, spessore " + F(d.Profilo.tf, 1) + " mm, lunghe " +
             Mm(p.LAla) + " mm; anima: 1 saldatura di testa a piena penetrazione, spessore " + F(d.Profilo.tw, 1) +
             " mm, lunga " + Mm(p.LAnima) + " mm");
        Riga("Resistenze: NRd = " + F(p.NRd / 1e3) + " kN, My,Rd = " + F(p.MyRd / 1e6) + " kNm, Mz,Rd = " +
             F(p.MzRd / 1e6) + " kNm, Vpl,Rd = " + F(p.VplRd / 1e3) + " kN (con la torsione " + F(p.VplTRd / 1e3) +
             "), rho = " + F(p.Rho, 3));
    }
    Verifiche(p, VerificataInParte(p.Parziale));
    return true;
}

bool RelazioneSaldaturaAppoggio(const std::filesystem::path& file, const TDatiSaldaturaAppoggio& d,
                                const TSaldaturaAppoggio& p)
{
    const bool ala = d.Faccia == TFacciaAppoggio::AlaColonna;
    const bool trave = d.Faccia == TFacciaAppoggio::AnimaTrave;
    if (!Apri(file, trave ? "Giunto saldato di testa della trave secondaria sull'anima della principale"
                    : ala ? "Giunto saldato di testa della trave sull'ala della colonna"
                          : "Giunto saldato di testa della trave sull'anima della colonna"))
        return false;
    TChiudi chiudi;
    const auto& t = d.Trave;
    Riga(std::string(trave ? "Trave secondaria: " : "Trave: ") + Profilo(t.Profilo) + ", fy " + F(t.fy, 0) +
         " N/mm², fu " + F(d.fuTrave, 0) + " N/mm²; " + (trave ? "trave principale: " : "colonna: ") +
         Profilo(d.Appoggio) + ", fy " + F(d.fyAppoggio, 0) + " N/mm²");
    Riga("Azioni di progetto all'estremità della trave: N da " + F(t.Nmin / 1e3) + " a " + F(t.Nmax / 1e3) +
         " kN (trazione positiva), M = " + F(t.M / 1e6) + " kNm, V = " + F(t.V / 1e3) + " kN, M asse debole = " +
         F(t.Mdebole / 1e6) + " kNm, V asse debole = " + F(t.VFuori / 1e3) + " kN, torsione = " + F(t.Mt / 1e6) +
         " kNm (dei due segni)" +
         (d.VOpposto <= 0 ? std::string()
          : ala           ? "; forza delle ali della trave sull'altra ala della colonna " + F(d.VOpposto / 1e3) +
                      " kN (nel pannello d'anima)"
                          : "; taglio della trave sull'altro lato dell'anima " + F(d.VOpposto / 1e3) + " kN"));
    if (t.AngoloPianta != 0 || t.AngoloProspetto != 0)
        Riga("Taglio dell'estremità inclinato di " + F(std::abs(t.AngoloPianta), 1) + "° in pianta e " +
             F(std::abs(t.AngoloProspetto), 1) + "° in prospetto sulla sezione retta");
    Riga("Saldature di testa a piena penetrazione su ali e anima della trave, resistenti quanto la parte più debole "
         "collegata: verificata la sezione della trave al giunto con l'acciaio più debole (fy " +
         F(std::min(t.fy, d.fyAppoggio), 0) + " N/mm²), resistenze elastiche");
    const auto& s = p.Sezione;
    if (s.A > 0)
        Riga("Sezione della trave: A = " + F(s.A / 100) + " cm², Wel,y = " + F(s.Wely / 1e3, 1) + " cm³, Wel,z = " +
             F(s.Welz / 1e3, 1) + " cm³, Vpl,Rd = " + F(s.VplRd / 1e3) + " kN (con la torsione " + F(s.VplTRd / 1e3) +
             "), rho = " + F(s.Rho, 3));
    if (p.Progettato) {
        Riga("Forze delle ali della trave: braccio z = " + F(p.z, 1) + " mm, compressione " + F(p.Fc / 1e3) +
             " kN, trazione " + F(p.Ft / 1e3) + " kN (M/z e metà di N)");
        if (ala) {
            Riga("Ala della colonna (saldatura su ala non irrigidita): k = " + F(p.k, 3) + ", larghezza efficace " +
                 F(p.beffAla, 1) + " mm (minima " + F(p.bMinima, 1) + " mm), Ffc,Rd = " + F(p.FfcRd / 1e3) + " kN");
            Riga("Anima della colonna: larghezza efficace " + F(p.beffAnima, 1) + " mm, Avc = " + F(p.Avc / 100) +
                 " cm², omega = " + F(p.Omega, 4) + ", snellezza " + F(p.LambdaP, 3) + ", rho = " + F(p.Rho, 3) +
                 ", kwc = " + F(p.kwc, 3) + " (compressione propria della colonna " + F(d.SigmaAppoggio, 1) +
                 " N/mm²); Fc,wc,Rd = " + F(p.FcwcRd / 1e3) + " kN, Ft,wc,Rd = " + F(p.FtwcRd / 1e3) + " kN");
            Riga("Pannello d'anima (nodo su un lato, beta = 1): Vwp,Ed = " + F(p.Vwp / 1e3) + " kN, d/tw = " +
                 F(p.SnellezzaPannello, 1) + " (limite " + F(p.LimitePannello, 1) + ")" +
                 (p.VwpRd > 0 ? ", Vwp,Rd = " + F(p.VwpRd / 1e3) + " kN" : "") +
                 "; i tagli propri della colonna non sono compresi");
        } else {
            Riga(std::string("Anima della ") + (trave ? "trave principale" : "colonna") +
                 ": saldatura dell'anima della trave lunga " + Mm(p.Lw) + " mm, resistenza a taglio lungo di essa " +
                 F(p.VwRd / 1e3) + " kN");
        }
    }
    Verifiche(p, VerificataInParte(p.Parziale));
    return true;
}

bool RelazioneSovrapposizioneSaldata(const std::filesystem::path& file, const TDatiSovrapposizioneSaldata& d,
                                    const TSovrapposizioneSaldata& p)
{
    if (!Apri(file, "Arcareccio sovrapposto alla trave d'appoggio e saldato"))
        return false;
    TChiudi chiudi;
    Riga("Arcareccio: " + d.Arcareccio + " (b " + Mm(d.bArcareccio) + ", h " + Mm(d.hArcareccio) + ", t " +
         Mm(d.tArcareccio) + " mm)" + (d.Continuo ? ", due arcarecci in linea sull'appoggio" : "") +
         "; trave d'appoggio: " + d.Appoggio + " (ala b " + Mm(d.bAppoggio) + ", t " + Mm(d.tAppoggio) +
         " mm); arcareccio appoggiato sull'ala superiore della trave, inclinato di " + F(std::abs(d.Angolo), 1) +
         "° sulla sua normale");
    Riga("Azioni nelle saldature (dei due segni): lungo l'arcareccio " + F(d.N / 1e3) + " kN, verticale " +
         F(d.V / 1e3) + " kN (presa come sollevamento), trasversale " + F(d.VFuori / 1e3) + " kN, torsione " +
         F(d.Mt / 1e6) + " kNm, momento nel piano dell'arcareccio " + F(d.M / 1e6) + " kNm, attorno alla verticale " +
         F(d.Mz / 1e6) + " kNm");
    Riga("Due saldature d'angolo lungo i bordi dell'arcareccio, lunghe " + Mm(d.L) +
         " mm ciascuna; metodo semplificato (forza risultante per unità di lunghezza sulla gola)");
    if (d.Forma != TFormaArcareccio::DoppioT)
        Riga(std::string(d.Forma == TFormaArcareccio::C ? "Profilo a C (a U)" : "Profilo a Z") +
             ": ala inferiore da un lato dell'anima (tw " + Mm(d.twArcareccio) +
             " mm); dalla mezzeria dell'ala, baricentro a " + Mm(p.e.eBaricentro) + " mm e centro di taglio a " +
             Mm(p.e.eTaglio) + " mm: lo sforzo assiale ruota le saldature di N·eG, il taglio verticale le torce di "
             "V·eS");
    if (p.Progettato)
        Riga("Gola a = " + Mm(p.a) + " mm, lunghezza efficace " + Mm(p.Lw) + " mm, beta Lw = " + F(p.BetaLw, 3) +
             "; per mm: lungo " + F(p.qLungo, 1) + ", trasversale " + F(p.qTrasversale, 1) + ", normale " +
             F(p.qNormale, 1) + ", risultante " + F(p.q, 1) + " N/mm; fvw,d = " + F(p.fvwd, 1) + " N/mm², Fw,Rd = " +
             F(p.FwRd, 1) + " N/mm");
    Verifiche(p, VerificataInParte(p.Parziale));
    return true;
}

bool RelazioneSovrapposizioneBullonata(const std::filesystem::path& file, const TDatiSovrapposizioneBullonata& d,
                                      const TSovrapposizioneBullonata& p)
{
    if (!Apri(file, "Arcareccio sovrapposto alla trave d'appoggio e bullonato"))
        return false;
    TChiudi chiudi;
    Riga("Arcareccio: " + d.Arcareccio + " (b " + Mm(d.bArcareccio) + ", h " + Mm(d.hArcareccio) + ", tw " +
         Mm(d.twArcareccio) + ", tf " + Mm(d.tArcareccio) + ", r " + Mm(d.rArcareccio) + " mm, fy " +
         F(d.fyArcareccio, 0) + ", fu " + F(d.fuArcareccio, 0) + " N/mm²)" +
         (d.Continuo ? ", due arcarecci in linea sull'appoggio" : "") + "; appoggio: " + d.Appoggio + " (ala b " +
         Mm(d.bAppoggio) + ", t " + Mm(d.tAppoggio) + " mm, fu " + F(d.fuAppoggio, 0) +
         " N/mm²); arcareccio appoggiato sull'ala superiore, inclinato di " + F(std::abs(d.Angolo), 1) +
         "° sulla sua normale");
    if (d.ZonaMezza > 0)
        Riga("Zona non forabile dell'ala d'appoggio: da " + Mm(d.ZonaCentro - d.ZonaMezza) + " a " +
             Mm(d.ZonaCentro + d.ZonaMezza) + " mm dal bordo");
    Riga("Azioni nei bulloni (dei due segni): lungo l'arcareccio " + F(d.N / 1e3) + " kN, verticale " + F(d.V / 1e3) +
         " kN (presa come sollevamento), trasversale " + F(d.VFuori / 1e3) + " kN, torsione " + F(d.Mt / 1e6) +
         " kNm, momento nel piano dell'arcareccio " + F(d.M / 1e6) + " kNm, attorno alla verticale " +
         F(d.Mz / 1e6) + " kNm");
    Riga("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe +
         " attraverso l'ala inferiore dell'arcareccio e l'ala superiore dell'appoggio, un piano di taglio sul "
         "filetto; rifollamento sull'ala più sottile con le distanze minori nelle due direzioni");
    if (p.Progettato) {
        const std::string linee =
            d.Forma == TFormaArcareccio::DoppioT
                ? " su due linee a interasse " + Mm(p.g) + " mm, a " + Mm(p.e2) +
                      " mm dai bordi dell'ala dell'arcareccio; "
                : std::string(" su una linea (profilo a ") + (d.Forma == TFormaArcareccio::C ? "C" : "Z") + ") a " +
                      Mm(p.xLinea) + " mm dal dorso dell'anima e " + Mm(p.e2) +
                      " mm dal bordo dell'ala dell'arcareccio; ";
        Riga(std::to_string(p.NumBulloni) + " bulloni (foro " + Mm(p.d0) + " mm)" + linee + std::to_string(p.File) +
             (p.File == 1 ? " fila" : " file") + " per lato dell'anima d'appoggio, a " + Mm(p.e1) +
             " mm almeno dai bordi dell'ala" + (p.p1 > 0 ? ", passo " + Mm(p.p1) + " mm" : ""));
        if (d.Forma != TFormaArcareccio::DoppioT)
            Riga("Dalla mezzeria dell'ala, baricentro a " + Mm(p.e.eBaricentro) + " mm e centro di taglio a " +
                 Mm(p.e.eTaglio) + " mm: la linea sola non regge la torsione, l'ala ruota sul bordo più vicino "
                 "(leva " + Mm(p.Leva) + " mm) e tira i bulloni; lo sforzo assiale ruota il gruppo nel piano");
        Riga("Per bullone: taglio " + F(p.FvEd / 1e3) + " kN (Fv,Rd " + F(p.FvRd / 1e3) + " kN), trazione " +
             F(p.FtEd / 1e3) + " kN (Ft,Rd " + F(p.FtRd / 1e3) + " kN, Bp,Rd " + F(p.BpRd / 1e3) +
             " kN); arcareccio: area " + F(p.A, 0) + " mm², netta " + F(p.Anet, 0) + " mm², Nt,Rd " +
             F(p.NtRd / 1e3) + " kN");
        // The flanges the bolts pull apart: each one's T-stub of the bolt
        // that governs it, with its own lengths (EN 1993-1-8 Table 6.2).
        const auto tstub = [](const std::string& ala, const TSovrapposizioneBullonata::TTStubLeva& t) {
            return ala + ": m = " + Mm(t.m) + " mm, e = " + Mm(t.e) + " mm, n = " + Mm(t.n) + " mm, leff = " +
                   Mm(t.leff) + " mm, FT,Rd = " + F(t.FTRd / 1e3) + " kN per il bullone più tirato (" +
                   F(t.F / 1e3) + " kN), forza di leva Q = " + F(t.Q / 1e3) + " kN";
        };
        if (p.LevaArcareccio.leff > 0)
            Riga("Ali tirate dai bulloni, per ciascun bullone un T-stub (EN 1993-1-8 6.2.4, n = min(e; 1,25 m), leff "
                 "= min(2 π m; 4 m + 1,25 e; passo lungo l'anima), Q = (F m - Mpl,Rd) / n): " +
                 tstub("ala dell'arcareccio", p.LevaArcareccio) +
                 (p.LevaAppoggio.leff > 0 ? "; " + tstub("ala della trave d'appoggio", p.LevaAppoggio)
                                          : std::string("; ala della trave d'appoggio non verificata (anima non data)")) +
                 "; forza di leva massima aggiunta alla trazione del bullone " + F(p.ForzaLeva / 1e3) + " kN");
    }
    Verifiche(p, VerificataInParte(p.Parziale));
    return true;
}

bool RelazioneTestaColonna(const std::filesystem::path& file, const TDatiTestaColonna& d, const TTestaColonna& p)
{
    if (!Apri(file, d.Sedia ? "Trave in testa alla colonna con sedia" : "Trave in testa alla colonna"))
        return false;
    TChiudi chiudi;
    Riga("Colonna: " + Profilo(d.Colonna) + "; trave: " + Profilo(d.Trave) + (d.Passante ? ", continua sulla testa" : ", con l'estremità sulla testa") +
         "; piastra fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²");
    Riga("Azioni di progetto: reazione verso il basso R = " + F(d.R / 1e3) + " kN, sollevamento = " + F(d.Rsu / 1e3) +
         " kN, forza orizzontale lungo la trave H = " + F(d.H / 1e3) + " kN, trasversale = " + F(d.HFuori / 1e3) + " kN");
    Riga("Reazione trasmessa per contatto attraverso la piastra; sollevamento alle due file di bulloni oltre le ali della "
         "colonna; forze orizzontali ai quattro bulloni");
    if (p.Progettato) {
        Riga("Piastra di testa " + Mm(p.Bp) + " x " + Mm(p.Lp) + " x " + Mm(p.Spessore) + " mm; 4 bulloni M" +
             std::to_string(p.Diametro) + " classe " + d.Classe + ", una fila di 2 oltre ciascuna ala a " + Mm(p.s) +
             " mm dalla faccia dell'ala, interasse " + Mm(p.w) + " mm, distanza dal bordo dell'ala della trave " +
             Mm(p.e) + " mm, dall'estremità della piastra " + Mm(p.ex) + " mm");
        if (d.Sedia)
            Riga("Sedia: una coppia di irrigidimenti " + Mm(p.bs) + " x " + Mm(p.ts) + " mm, alti " +
                 Mm(d.Trave.h - 2 * d.Trave.tf) +
                 " mm fra le ali, sull'anima della trave sopra ciascuna ala della colonna; puntone di area " +
                 F(p.As, 0) + " mm², snellezza " + F(p.LambdaS, 3) + ", chi = " + F(p.ChiS, 3) + ", Nb,Rd = " +
                 F(p.NbRdS / 1e3) + " kN per coppia; saldature sull'anima a = " + Mm(p.as) + " mm lunghe " +
                 Mm(p.hs) + " mm; estremità smussate di " +
                 Mm(p.cs) + " mm, appoggio sulla piattabanda inferiore di area " + F(p.AAppoggio, 0) +
                 " mm², Fc,Rd = " + F(p.FRdAppoggio / 1e3) + " kN per coppia; saldature sulla piattabanda a = " +
                 Mm(p.asAla) + " mm");
        else
            Riga("Anima della trave: appoggio rigido ss = " + Mm(p.ss) + " mm, lunghezza efficace " + F(p.ly, 1) +
                 " mm, FRd = " + F(p.FRdAnima / 1e3) + " kN");
        Riga("File tese: FT,Rd = " + F(p.FTRdPiastra / 1e3) + " kN (piastra), " + F(p.FTRdTrave / 1e3) +
             " kN (ala della trave); trazione del bullone " + F(p.TrazioneBullone / 1e3) + " kN");
        Riga("Saldature a cordone d'angolo della colonna sulla piastra: ali a = " + Mm(p.af) + " mm, anima a = " +
             Mm(p.aw) + " mm");
        Riga("Forza lungo la trave: dai bulloni (taglio e rifollamento) all'ala inferiore, nel suo piano");
        if (!p.Parziale.empty())
            Riga("Forza trasversale " + F(d.HFuori / 1e3) +
                 " kN: taglio e rifollamento dei bulloni verificati; il suo passaggio dall'ala inferiore nella trave "
                 "(flessione dell'anima fuori dal suo piano o torsione della trave) dipende dai ritegni della trave e "
                 "non è verificato qui");
    }
    Verifiche(p, VerificataInParte(p.Parziale));
    return true;
}

bool RelazionePiastraBaseControventi(const std::filesystem::path& file, const TDatiPiastraBase& b,
                                     const TPiastraBase& p, const TDatiCollegamentoControventi& d,
                                     const TCollegamentoControventi& q)
{
    if (!Apri(file, "Piastra di base con controventi"))
        return false;
    // The two parts' reports are sections of this one: they must not close it.
    const bool proprio = documentoProprio;
    documentoProprio = false;
    const bool a = RelazionePiastraBase(file, b, p);
    documentoProprio = false;
    const bool c = RelazioneCollegamentoControventi(file, d, q);
    documentoProprio = proprio;
    TChiudi chiudi;
    return a && c;
}

bool RelazioneFlangiaControvento(const std::filesystem::path& file, const TDatiFlangiaControvento& d,
                                 const TFlangiaControvento& p)
{
    const bool ala = !d.Flangia.SullAnima && !d.Flangia.Contropiastra;
    const bool due = ala ? d.Flangia.DueAli : d.Flangia.DueLati;
    if (!Apri(file, ala ? (due ? "Flange sulle due ali della colonna con controventi"
                               : "Flangia sull'ala della colonna con controvento")
                    : due ? "Flange sulle due facce dell'anima della colonna con controventi"
                          : "Flangia sull'anima della colonna con controvento"))
        return false;
    // The two parts' reports are sections of this one: they must not close it.
    const bool proprio = documentoProprio;
    documentoProprio = false;
    // Each part's section says its own outcome; the joint's comes after the
    // column's web under the gussets, which needs both.
    esitoParte = "FAZZOLETTI VERIFICATI";
    const bool c = RelazioneCollegamentoControventi(file, p.DatiControvento, p.Controvento);
    bool a = true;
    if (p.Flangia.Progettato || !p.Flangia.Verifiche.empty()) {
        documentoProprio = false;
        esitoParte = "FLANGIA VERIFICATA";
        if (p.Flangia.Rasa)
            Riga(std::string("Un fazzoletto sta ") + (d.EstensioneSotto ? "sotto" : "sopra") +
                 " la trave, dove tira il momento maggiore e la flangia si estenderebbe: flangia a filo della trave, "
                 "le due file tese entro l'altezza della trave");
        else
            Riga("Estensione della flangia " + std::string(d.EstensioneSotto ? "sotto" : "sopra") +
                 " la trave, dove tira il momento maggiore; i fazzoletti dal lato opposto");
        Riga("Quota orizzontale dei controventi sulla trave (N cos α + V sin α, la peggiore dei due segni): " +
             F(p.H[0] / 1e3) + " kN" +
             (due ? " e " + F(p.H[1] / 1e3) + (ala ? " kN sull'altra ala" : " kN sull'altra faccia") : "") +
             ", con il momento H h / 2 = " + F(std::max(p.MH[0], p.MH[1]) / 1e6) +
             " kNm aggiunto al momento della flangia (dei due segni) e la forza allo sforzo assiale");
        a = RelazioneFlangia(file, p.DatiFlangia, p.Flangia);
    }
    esitoParte.clear();
    documentoProprio = proprio;
    TChiudi chiudi;
    // The web's rows under each half weld (`larghezza` the name of its
    // width), then its checks, which follow the plate's in the joint's list.
    const auto animaSottoISaldature = [&](const char* larghezza) {
        const char* lati[] = {"Sotto", "Sopra"};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& w = p.Anima[i];
            if (w.Presente)
                Riga(std::string(lati[i]) + " la trave: " + larghezza + " = " + F(w.b1, 1) + " mm, Lv = " +
                     Mm(w.Lv) + " mm, F = " + F(w.F / 1e3) + " kN, P = " + F(w.P / 1e3) + " kN" +
                     (w.C > 0 ? ", C = " + F(w.C / 1e6) + " kNm, CRd = " + F(w.CRd / 1e6) + " kNm" : ""));
        }
        TEsitoProgetto q = p;
        q.Verifiche.assign(p.Verifiche.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                     p.Verifiche.size(), p.Controvento.Verifiche.size() +
                                                                             p.Flangia.Verifiche.size())),
                           p.Verifiche.end());
        Verifiche(q, VerificataInParte(p.Parziale));
    };
    if (p.Flangia.Verificato() && ala) {
        Riga("");
        Riga(vantor::Rtf_B1 + std::string("Colonna sotto le saldature dei fazzoletti sull'ala") + vantor::Rtf_B0);
        Riga("Il fazzoletto sta nel piano dell'anima della colonna, saldato sulla faccia dell'ala in corrispondenza "
             "dell'anima: il momento M sulle saldature spinge una metà della saldatura e tira l'altra con F = 1,5 M "
             "/ Lv, che l'ala passa all'anima nel suo piano; l'anima compressa e tesa trasversalmente (EN 1993-1-8 "
             "6.2.6.2, 6.2.6.3) su beff = Lv / 2 + 5 (tf + r), con ρ, kwc = " + F(p.Flangia.kwc, 3) +
             " e ω a beta = " + F(p.Flangia.Beta) + " come nella flangia; dove le saldature sulla colonna prendono "
             "il taglio d'estremità ortogonale al fazzoletto, il suo momento C inflette le strisce dell'ala accanto "
             "alla saldatura, CRd = 2 mpl Lv, mpl = tf² fy / 4 γM0 = " + F(p.mplAnima, 1) +
             " Nmm/mm (l'anima sotto non contata), e F / P + C / CRd ≤ 1" +
             (due ? "; i fazzoletti di ciascuna ala sommati sulla sua, la peggiore delle due" : ""));
        animaSottoISaldature("beff");
        return a && c;
    }
    if (p.Flangia.Verificato()) {
        Riga("");
        Riga(vantor::Rtf_B1 + std::string("Anima della colonna sotto le saldature dei fazzoletti") + vantor::Rtf_B0);
        Riga("L'anima, incastrata lungo le facce interne delle ali (luce L = " + F(p.LuceAnima, 1) +
             " mm, mpl = " + F(p.mplAnima, 1) + " Nmm/mm ridotto di k = " + F(p.Flangia.kSigmaAnima, 3) +
             " per le tensioni della colonna), riceve dal momento M sulle saldature del fazzoletto un carico lineare "
             "6 M / Lv² agli estremi, che spinge una metà della saldatura e tira l'altra con F = 1,5 M / Lv: "
             "ciascuna metà è un'impronta b1 = tg + 2√2 a per Lv / 2 con le sole zone laterali, P = 8 mpl η / (1 − "
             "β), η = Lv / 2L, β = b1 / L; dove le saldature sulla colonna prendono il taglio d'estremità "
             "ortogonale al fazzoletto, il suo momento C inflette l'anima attorno alla saldatura, CRd = 2 mpl Lv, "
             "e F / P + C / CRd ≤ 1; due fazzoletti schiena contro schiena sulle due facce sommano le forze sul "
             "più corto");
        animaSottoISaldature("b1");
        return a && c;
    }
    Riga("");
    Riga(vantor::Rtf_B1 + ("UNIONE NON VERIFICATA" + (p.Messaggio.empty() ? std::string() : ": " + p.Messaggio)) +
         vantor::Rtf_B0);
    return a && c;
}

bool RelazioneTestaControvento(const std::filesystem::path& file, const TDatiTestaControvento& d,
                               const TTestaControvento& p)
{
    if (!Apri(file, "Trave in testa alla colonna con controvento"))
        return false;
    // The head's and the gusset's reports are sections of this one.
    const bool proprio = documentoProprio;
    const auto& c = d.Controvento;
    Riga("Controvento che scende al nodo nel piano dell'anima della colonna, inclinato di " + F(c.Alzo, 1) +
         "° sotto la piastra di testa: trazione " + F(std::max(c.Nmax, 0.0) / 1e3) + " kN, compressione " +
         F(std::max(-c.Nmin, 0.0) / 1e3) + " kN, taglio d'estremità " + F(c.V / 1e3) + " kN");
    Riga("Forze della colonna in testa: reazione " + F(d.Testa.R / 1e3) + " kN, sollevamento " +
         F(d.Testa.Rsu / 1e3) + " kN, forza lungo la trave " + F(d.Testa.H / 1e3) + " kN, trasversale " +
         F(d.Testa.HFuori / 1e3) +
         " kN; vi si sommano le quote del controvento, ciascuna nel suo caso peggiore: la componente verticale "
         "della compressione alla reazione e della trazione al sollevamento, la componente orizzontale lungo "
         "la trave, il taglio d'estremità V per V cos α in verticale, V sin α lungo la trave e V trasversale");
    documentoProprio = false;
    bool ok = RelazioneTestaColonna(file, p.DatiTesta, p.Testa);
    if (p.Testa.Verificato()) {
        documentoProprio = false;
        ok = RelazioneCollegamentoControventi(file, p.DatiControvento, p.Controvento) && ok;
    }
    documentoProprio = proprio;
    TChiudi chiudi;
    Riga("");
    if (p.Progettato && p.Testa.Lp > p.LpTesta)
        Riga("Piastra di testa allungata a " + Mm(p.Testa.Lp) + " mm (progettata " + Mm(p.LpTesta) +
             " mm) per accogliere il fazzoletto: le verifiche della testa valgono a favore di sicurezza con le "
             "distanze dalle estremità maggiori");
    if (p.Controvento.Progettato)
        Riga("Fazzoletto e cordoni sulla piastra a " + Mm(p.Luce) + " mm dall'asse dei bulloni della testa, il "
             "dado ne occupa " + F(p.MezzoDado, 1) + " mm");
    const bool verificata = p.Verificato();
    Riga(vantor::Rtf_B1 + (verificata ? VerificataInParte(p.Testa.Parziale) : std::string("UNIONE NON VERIFICATA")) +
         (verificata || p.Messaggio.empty() ? "" : ": " + p.Messaggio) + vantor::Rtf_B0);
    return ok;
}

bool RelazioneTestaCA(const std::filesystem::path& file, const TDatiTestaCA& d, const TTestaCA& p)
{
    if (!Apri(file, d.Muro ? "Trave in testa a un muro in calcestruzzo" : "Trave in testa a una colonna in calcestruzzo"))
        return false;
    TChiudi chiudi;
    Riga("Trave: " + Profilo(d.Trave) + (d.Passante ? ", continua sulla testa" : ", con l'estremità sulla testa") +
         "; piastra fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) + " N/mm²; calcestruzzo fck " + F(d.fck, 1) +
         " N/mm², spazio in testa " + Mm(d.BMax) + " x " + Mm(d.LMax) + " mm");
    Riga("Azioni di progetto: reazione verso il basso R = " + F(d.R / 1e3) + " kN, sollevamento = " + F(d.Rsu / 1e3) +
         " kN, forza orizzontale lungo la trave H = " + F(d.H / 1e3) + " kN, trasversale = " + F(d.HFuori / 1e3) + " kN");
    Riga("Reazione trasmessa per contatto attraverso l'ala e la piastra al calcestruzzo; sollevamento ai due tirafondi "
         "oltre ciascun bordo dell'ala; forze orizzontali ai quattro tirafondi, senza attrito");
    if (p.Progettato) {
        Riga("Piastra d'appoggio " + Mm(p.Bp) + " x " + Mm(p.Lp) + " x " + Mm(p.Spessore) + " mm; 4 tirafondi " +
             AcciaioTirafondi(d.Tirafondi, p.Diametro, d.Classe).Descrizione + " " + NomeTirafondi(d.Tirafondi) +
             ", due oltre ciascun bordo dell'ala a " + Mm(p.s) + " mm da esso, passo " + Mm(p.p) +
             " mm lungo la trave, distanza dai bordi della piastra " + Mm(p.e) + " mm");
        Riga("Calcestruzzo: alfa = " + F(p.Alfa, 3) + ", fjd = " + F(p.fjd) + " N/mm², c = " + F(p.c, 1) +
             " mm (ala e piastra), " + F(p.cPiastra, 1) + " mm (piastra), striscia sotto l'anima larga " +
             F(p.beff, 1) + " mm, area " + F(p.Aeff, 0) + " mm², NRd = " + F(p.NRd / 1e3) + " kN");
        Riga("Anima della trave: appoggio rigido ss = " + Mm(p.Lp) + " mm, lunghezza efficace " + F(p.ly, 1) +
             " mm, FRd = " + F(p.FRdAnima / 1e3) + " kN");
        if (d.Rsu > 0)
            Riga("Tirafondi oltre un bordo dell'ala: m = " + F(p.m, 1) + " mm, leff = " + F(p.LeffTirafondi, 1) +
                 " mm, FT,Rd = " + F(p.FTRd / 1e3) + " kN; trazione del tirafondo " + F(p.TrazioneTirafondo / 1e3) +
                 " kN");
        Riga("Saldature a cordone d'angolo dell'ala della trave sulla piastra: a = " + Mm(p.a) + " mm");
        Riga("Forza lungo la trave: dai tirafondi alla piastra e per le saldature all'ala inferiore, nel suo piano");
        if (!p.Parziale.empty())
            Riga("Forza trasversale " + F(d.HFuori / 1e3) +
                 " kN: tirafondi e saldature dell'ala verificati; il suo passaggio dall'ala inferiore nella trave "
                 "(flessione dell'anima fuori dal suo piano o torsione della trave) dipende dai ritegni della trave e "
                 "non è verificato qui");
    }
    std::string parziale = p.Parziale;
    if (p.CalcestruzzoDaVerificare)
        parziale += (parziale.empty() ? "" : "; ") +
                    std::string("calcestruzzo attorno ai tirafondi non verificato, profondità di ancoraggio non data");
    Verifiche(p, VerificataInParte(parziale));
    return true;
}

bool RelazioneFlangiaCA(const std::filesystem::path& file, const TDatiFlangiaCA& d, const TFlangiaCA& p)
{
    if (!Apri(file, d.Innesto > 0      ? "Flangia con innesto sulla faccia di una colonna in calcestruzzo"
                    : d.Contropiastra ? "Trave con flangia e contropiastra sulla faccia di una colonna in calcestruzzo"
                                      : "Trave con flangia sulla faccia di una colonna in calcestruzzo"))
        return false;
    TChiudi chiudi;
    if (d.Contropiastra && p.Progettato)
        Riga("Contropiastra ancorata " + Mm(p.bp) + " x " + Mm(p.hp) + " x " + Mm(p.Spessore) +
             " mm fra la flangia e il calcestruzzo, serrata dagli stessi tirafondi: le due piastre si flettono "
             "ciascuna per conto proprio (momenti plastici sommati)");
    if (d.Innesto > 0)
        Riga("Innesto: un tronco del profilo della trave lungo " + Mm(d.Innesto) +
             " mm saldato alla flangia, collegato alla trave da un giunto con coprigiunti bullonati (sotto)");
    const auto oltre = [](double v) { return v >= 1e6 ? std::string("oltre 1000") : Mm(v); };
    Riga("Trave: " + Profilo(d.Trave) + "; flangia fy " + F(d.fy, 0) + ", fu " + F(d.fu, 0) +
         " N/mm²; calcestruzzo fck " + F(d.fck, 1) + " N/mm², faccia della colonna larga " + Mm(d.Bs) +
         " mm, colonna profonda " + Mm(d.hSupporto) + " mm, calcestruzzo oltre l'ala superiore " + oltre(d.Sopra) +
         " mm e oltre l'ala inferiore " + oltre(d.Sotto) + " mm");
    Riga("Azioni di progetto: momento M = " + F(d.M / 1e6) + " kNm (entrambi i segni), sforzo normale da " +
         F(d.Nmin / 1e3) + " a " + F(d.Nmax / 1e3) + " kN (trazione positiva), taglio V = " + F(d.V / 1e3) +
         " kN, taglio trasversale = " + F(d.VFuori / 1e3) + " kN");
    Riga("Fila di tirafondi accanto all'ala tesa, ala compressa sul calcestruzzo attraverso la flangia; tagli ai "
         "quattro tirafondi, senza attrito");
    if (p.Progettato) {
        Riga("Flangia " + Mm(p.bp) + " x " + Mm(p.hp) + " x " + Mm(p.Spessore) + " mm, " + Mm(p.u) +
             " mm oltre ciascuna ala; 4 tirafondi " + AcciaioTirafondi(d.Tirafondi, p.Diametro, d.Classe).Descrizione +
             " " + NomeTirafondi(d.Tirafondi) + ", una fila di due accanto a ciascuna ala a " + Mm(p.s) +
             " mm dalla sua faccia interna, interasse " + Mm(p.w) + " mm, passo fra le file " + Mm(p.p) +
             " mm, distanza dai lati della flangia " + Mm(p.e) + " mm");
        Riga("Calcestruzzo: alfa = " + F(p.Alfa, 3) + ", fjd = " + F(p.fjd) + " N/mm², c = " + F(p.c, 1) +
             " mm, area sotto l'ala compressa " + F(p.beff, 1) + " x " + F(p.leff, 1) + " mm, FC,Rd = " +
             F(p.FCRd / 1e3) + " kN");
        Riga("Fila tesa: m = " + F(p.m, 1) + " mm, leff = " + F(p.LeffRiga, 1) + " mm, flangia FT,Rd = " +
             F(p.FTPiastra / 1e3) + " kN, anima tesa " + F(p.FTAnima / 1e3) + " kN, ala compressa " +
             F(p.FCAla / 1e3) + " kN: FT,Rd = " + F(p.FTRd / 1e3) + " kN; bracci dall'asse della trave zT = " +
             F(p.zT, 1) + " mm, zC = " + F(p.zC, 1) + " mm");
        if (p.Ft > 0)
            Riga("Trazione della fila " + F(p.Ft / 1e3) + " kN, forza di leva " + F(p.Q / 1e3) +
                 " kN, trazione del tirafondo " + F(p.TrazioneTirafondo / 1e3) + " kN");
        Riga("Saldature a cordone d'angolo: ali a = " + Mm(p.af) + " mm, anima a = " + Mm(p.aw) + " mm");
    }
    Verifiche(p,
              VerificataInParte(p.CalcestruzzoDaVerificare
                                    ? "calcestruzzo attorno ai tirafondi non verificato, profondità di ancoraggio non data"
                                    : ""));
    return true;
}

bool RelazioneFlangiaInnestoCA(const std::filesystem::path& file, const TDatiFlangiaCA& d, const TFlangiaCA& p,
                               const TDatiCoprigiunto& g, const TCoprigiunto& q)
{
    if (!Apri(file, "Trave con flangia e innesto su una colonna in calcestruzzo"))
        return false;
    // The two parts' reports are sections of this one: they must not close it.
    const bool proprio = documentoProprio;
    documentoProprio = false;
    const bool a = RelazioneFlangiaCA(file, d, p);
    documentoProprio = false;
    const bool b = a && p.Verificato() && RelazioneCoprigiunto(file, g, q);
    documentoProprio = proprio;
    TChiudi chiudi;
    return a && (b || !p.Verificato());
}

namespace {

const char* NomeConnettore(TConnettoreLegno c)
{
    switch (c) {
    case TConnettoreLegno::Spinotto: return "Spinotti";
    case TConnettoreLegno::Vite: return "Viti";
    case TConnettoreLegno::Bullone: break;
    }
    return "Bulloni";
}

const char* NomePiastra(TPiastraLegno p)
{
    switch (p) {
    case TPiastraLegno::Esterna: return "una piastra esterna";
    case TPiastraLegno::DueEsterne: return "due piastre esterne";
    case TPiastraLegno::Interna: break;
    }
    return "piastra interna";
}

} // namespace

namespace {

// One side of a joint: its data, embedment and yield moment, every mode,
// its design resistance and its checks with their outcome.
void LatoUnioneLegno(const TDatiUnioneLegno& d, const TUnioneLegno& p, const std::string& si, const std::string& no)
{
    using namespace vantor;
    Riga(std::string(NomeConnettore(d.Connettore)) + " d = " + Mm(d.d) + " mm, fu,k " + F(d.fuk, 0) +
         " N/mm²; " + std::to_string(d.Righe) + (d.Righe == 1 ? " fila di " : " file di ") +
         std::to_string(d.PerRiga) + ", a1 = " +
         Mm(d.Distanze.a1) + " mm; Fax,Rk = " + F(d.Fax / 1e3) + " kN");
    Riga("Elemento 1: legno rho,k " + F(d.rhok1, 0) + " kg/m³, spessore " + Mm(d.t1) + " mm, forza a " +
         F(d.Alfa1, 0) + "° dalla fibratura");
    if (d.AcciaioLegno)
        Riga(std::string("Elemento 2: ") + NomePiastra(d.Piastra) + " in acciaio, spessore " +
             Mm(d.SpessorePiastra) + " mm");
    else
        Riga("Elemento 2: legno rho,k " + F(d.rhok2, 0) + " kg/m³, spessore " + Mm(d.t2) + " mm, forza a " +
             F(d.Alfa2, 0) + "° dalla fibratura; " +
             (d.DoppioTaglio ? "doppia sezione resistente" : "una sezione resistente"));
    Riga("Forza di progetto F = " + F(d.F / 1e3) + " kN; kmod = " + F(d.kmod) +
         (d.ClasseServizio > 0 ? " (classe di servizio " + std::to_string(d.ClasseServizio) + ")" : std::string()) +
         ", gamma,M = " + F(d.GammaM));
    if (d.BordiCaricati || d.EstremiCaricati)
        Riga(std::string("Forza considerata nei due versi: ") +
             (d.BordiCaricati && d.EstremiCaricati ? "entrambi i bordi ed entrambe le estremità sollecitati"
              : d.BordiCaricati                    ? "entrambi i bordi sollecitati (a4,c non minore del minimo di a4,t)"
                                                   : "entrambe le estremità sollecitate (a3,c non minore del minimo "
                                                     "di a3,t)"));
    if (p.Progettato) {
        Riga("fh,1,k = " + F(p.fh1) + (d.AcciaioLegno ? std::string() : ", fh,2,k = " + F(p.fh2)) +
             " N/mm², My,Rk = " + F(p.My / 1e3) + " Nm");
        StampaGenCr3("");
        Rtf_ApriTabella(true, 1, 4, LarghezzeModi, AllineamentiModi, GrassettoModi);
        const std::array<std::string, 4> testa{"Modo", "Johansen (kN)", "Effetto fune (kN)", "Fv,Rk (kN)"};
        Rtf_RigaTabella(testa, true);
        for (const auto& m : p.Connettore.Modi) {
            const std::array<std::string, 4> c{m.Nome, F(m.Johansen / 1e3), F(m.Fune / 1e3), F(m.Fv() / 1e3)};
            Rtf_RigaTabella(c, false);
        }
        Rtf_ChiudiTabella();
        StampaGenCr3("");
        Riga("Fv,Rk = " + F(p.Connettore.FvRk / 1e3) + " kN per sezione (modo " + p.Connettore.ModoGovernante +
             "), Fv,Rd = " + F(p.FvRd / 1e3) + " kN; nef = " + F(p.nef, 3) + " per fila, " +
             std::to_string(p.Connettore.PianiTaglio) +
             (p.Connettore.PianiTaglio == 1 ? " sezione resistente" : " sezioni resistenti") + ": FRd = " +
             F(p.FRd / 1e3) + " kN");
        if (d.AcciaioLegno) {
            Riga("Piastra: fori d0 = " + Mm(p.d0) + " mm, e1 = " + Mm(d.E1Piastra) + " mm, e2 = " +
                 Mm(d.E2Piastra) + " mm, fy " + F(d.fyPiastra, 0) + ", fu " + F(d.fuPiastra, 0) +
                 " N/mm²; per piastra Fb,Rd = " + F(p.FbRd / 1e3) + " kN per connettore, Veff,Rd = " +
                 F(p.VeffRd / 1e3) + " kN, Nt,Rd = " + F(p.NtRd / 1e3) + " kN");
            if (p.BloccoLegnoCalcolato)
                Riga("Legno a blocco: Lnet,t = " + F(p.Blocco.Lt, 1) + " mm, Lnet,v = " + F(p.Blocco.Lv, 1) +
                     " mm, " +
                     (p.Blocco.PienoSpessore ? std::string("intero spessore") : "tef = " + F(p.Blocco.tef) + " mm") +
                     "; Fbs,Rk = " + F(p.Blocco.FbsRk / 1e3) + " kN per parte, " + std::to_string(p.PartiBlocco) +
                     (p.PartiBlocco == 1 ? " parte" : " parti") + ": Fbs,Rd = " + F(p.FbsRd / 1e3) +
                     " kN contro la componente lungo la fibratura " +
                     F(d.F * std::cos(d.Alfa1 * 3.14159265358979323846 / 180) / 1e3) + " kN");
            else if (d.Alfa1 >= 90)
                Riga("Legno a blocco: non pertinente (nessuna componente della forza lungo la fibratura)");
            else
                Riga("Legno a blocco: non pertinente (nessuna estremità caricata, a3,t non data)");
        } else if (d.Alfa1 < 90 && d.Distanze.a3t > 0)
            Riga("Legno a blocco: non calcolata (la regola dell'appendice A della EN 1995-1-1 è data per le "
                 "sole unioni acciaio-legno)");
        if (p.MomentoCalcolato)
            Riga("Eccentricità: forza ripresa a " + Mm(d.DistanzaForza) + " mm oltre l'estremità, braccio dal "
                 "baricentro del gruppo e = " + Mm(p.Leva) + " mm, M = " + F(p.Momento / 1e6, 3) +
                 " kNm, Ip = Σ r² = " + F(p.Ip, 0) + " mm²; connettore più sollecitato (forza ripartita in parti "
                 "uguali, momento in proporzione alla distanza dal baricentro) " + F(p.FiEd / 1e3) + " kN a " +
                 F(p.BetaI, 1) + "° dalla fibratura contro " + F(p.FiRd / 1e3) + " kN (nef e piani di taglio "
                 "compresi)");
        if (p.MomentoCalcolato && d.AcciaioLegno)
            Riga("Piastra tra i gruppi: altezza " + Mm(p.AltezzaPiastra) + " mm, sezione netta per una fila di fori "
                 "con l'intero momento, Wpl,net = " + F(p.WplPiastra, 0) + " mm³, Vpl,Rd = " + F(p.VplPiastra / 1e3) +
                 " kN, MRd con taglio e sforzo normale = " + F(p.MPiastraRd / 1e6, 3) + " kNm" +
                 (p.Piastre > 1 ? " per piastra" : "") +
                 (d.NSaldaturaControventi > 0 || d.VSaldaturaControventi > 0
                      ? "; con le forze dei controventi sulla piastra: VEd = " + F(p.VPiastraEd / 1e3) +
                            " kN, NEd = " + F(p.NPiastraEd / 1e3) + " kN, MEd = " + F(p.MPiastraEd / 1e6, 3) + " kNm"
                      : std::string()));
        if (p.FuoriPianoCalcolato)
            Riga("Piastra fuori dal suo piano alla faccia del supporto: forza trasversale " +
                 F(d.FTrasversalePiastra / 1e3) + " kN, contatto del legno sulla piastra (fc,90,d, kc,90 = 1,00) " +
                 F(p.lContattoPiastra, 1) + " mm su un'altezza di " + Mm(p.AltezzaPiastraFaccia) +
                 " mm (entro a3: Fc,90,Rd = " + F(p.Fc90RdPiastra / 1e3) + " kN), braccio " + F(p.LevaFuoriPiano, 1) +
                 " mm (tratto libero " + Mm(d.LiberoPiastra) + " mm e metà del contatto), Mz = " +
                 F(p.MFuoriPiano / 1e6, 3) + " kNm; sezione intera Wpl,z = " + F(p.WplzPiastra, 0) +
                 " mm³, Vpl,Rd = " + F(p.VplzPiastra / 1e3) + " kN, Mz,Rd con il taglio = " +
                 F(p.MzPiastraRd / 1e6, 3) + " kNm, My alla faccia = " + F(p.MyFacciaPiastra / 1e6, 3) +
                 " kNm; N / Npl + My / My,Rd + Mz / Mz,Rd = " + F(p.RapportoFuoriPiano, 3));
        else if (d.AcciaioLegno && d.Piastra == TPiastraLegno::Interna && !d.LatoSupporto &&
                 d.FTrasversalePiastra < 0)
            Riga("Piastra fuori dal suo piano: non verificata (forza trasversale alla piastra non data)");
        if (p.InstabilitaCalcolata)
            Riga("Piastra compressa nel tratto libero (fuori dal suo piano, curva c): N,Ed = " +
                 F(d.CompressionePiastra / 1e3) + " kN, striscia larga " + Mm(p.LarghezzaInstabilita) +
                 " mm, A = " + F(p.AInstabilita, 0) + " mm², Lcr = 2 x " + Mm(d.LiberoPiastra) + " = " +
                 Mm(p.LcrPiastra) + " mm (incastrata nella sede, libera all'estremità), lambda = " +
                 F(p.LambdaPiastra, 3) + ", chi = " + F(p.ChiPiastra, 3) + ": Nb,Rd = chi A fy / gamma,M1 = " +
                 F(p.NbRdPiastra / 1e3) + " kN");
        if (p.SaldaturaCalcolata)
            Riga("Saldatura della piastra al supporto in acciaio: due cordoni d'angolo di gola a = " +
                 F(d.GolaSaldatura, 1) + " mm lunghi " + Mm(p.LSaldatura) + " mm (l'altezza della piastra meno 2a), "
                 "con il taglio, lo sforzo normale e l'intero momento: fw,Ed = " + F(p.fwEd, 1) + " N/mm, fw,Rd = fu / "
                 "(√3 βw γM2) a = " + F(p.fwRd, 1) + " N/mm (βw = 0,85)" +
                 (d.NSaldaturaControventi > 0 || d.VSaldaturaControventi > 0
                      ? "; con le forze dei controventi sulla piastra, applicate nel nodo: " +
                            F(d.NSaldaturaControventi / 1e3) + " kN ortogonali alla faccia, " +
                            F(d.VSaldaturaControventi / 1e3) + " kN lungo la faccia, a " + Mm(d.FacciaSaldatura) +
                            " mm dalla faccia e " + Mm(std::abs(p.QuotaSaldatura)) +
                            " mm dal centro dei cordoni: momento aggiunto " + F(p.MSaldaturaControventi / 1e6, 3) +
                            " kNm"
                      : std::string()));
        if (p.FendimentoCalcolato)
            Riga("Fendimento: h = " + Mm(d.h1) + " mm, he = " + Mm(p.heFendimento) +
                 (d.BordiCaricati ? " mm (dal bordo più vicino: forza nei due versi)" : " mm") +
                 ", forza ortogonale alla fibratura " +
                 F((p.MomentoCalcolato ? p.F90Ed / d.Gruppi
                                       : d.F * std::sin(d.Alfa1 * 3.14159265358979323846 / 180)) /
                   1e3) +
                 (p.MomentoCalcolato ? " kN (con il momento)" : " kN") + ": F90,Rd = " + F(p.F90Rd / 1e3) + " kN");
        else if (d.Alfa1 > 0)
            Riga("Fendimento: non calcolato (altezza dell'elemento 1 non data)");
        if (p.FaxRd > 0)
            Riga("Forza lungo i bulloni Fax = " + F(d.Fassiale / 1e3) + " kN sul gruppo: per bullone rondella d " +
                 Mm(3 * d.d) + " mm sul legno (3 fc,90,k, fc,90,k " + F(d.fc90k1) + " N/mm²) " +
                 F(p.FaxRdRondella / 1e3) + " kN, trazione del bullone " + F(p.FtRd / 1e3) +
                 " kN, punzonamento della piastra " + F(p.BpRd / 1e3) + " kN: Fax,Rd = " + F(p.FaxRd / 1e3) +
                 " kN; con il taglio, somma dei due rapporti");
        if (p.SquadrettaCalcolata)
            Riga("Ala della squadretta sul supporto (T-stub equivalente, leff = 0,5 ba): ba = " +
                 Mm(p.baSquadretta) + " mm, m = " + F(p.mSquadretta, 1) + " mm, n = " + F(p.nSquadretta, 1) +
                 " mm, Lb = " + Mm(p.LbSquadretta) + " mm, Lb* = " + Mm(p.LbStella) + " mm" +
                 (p.EffettoLeva ? " (effetto leva): modo 1 " + F(p.FT1Rd / 1e3) + " kN, modo 2 " +
                                      F(p.FT2Rd / 1e3) + " kN, modo 3 "
                                : " (senza effetto leva): modi 1-2 " + F(p.FT1Rd / 1e3) + " kN, modo 3 ") +
                 F(p.FT3Rd / 1e3) + " kN: FT,Rd = " + F(p.FTRdSquadretta / 1e3) + " kN");
        if (p.PuntaCalcolata)
            Riga("Punta dell'ala sul supporto: forza di leva Q = " + F(p.QLeva / 1e3) +
                 " kN ((F m − 2 Mpl) / n), striscia di contatto " + F(p.lPunta, 1) +
                 " mm (c = t √(fy / (3 fd γM0)), fino al foro), lef = " + F(p.lefPunta, 1) + " mm, Aef = " +
                 F(p.AefPunta, 0) + " mm², kc,90 = 1,00: Fc,90,Rd = " + F(p.Fc90RdPunta / 1e3) + " kN");
    }
    Verifiche(p, si, no);
}

} // namespace

void RelazionePiastraBaseLegno(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& p)
{
    using vantor::Rtf_B0;
    using vantor::Rtf_B1;
    Riga(Rtf_B1 + "Lato del supporto: " + NomePiastraLegno(d) + " e tirafondi " + PreposizionePiastraLegno(d, "in") +
         " " + SupportoPiastraLegno(d) + Rtf_B0);
    Riga(std::string(d.Faccia ? "Faccia del supporto: " : "Supporto: ") + Mm(d.Bs) + " x " + Mm(d.Ls) +
         " mm" + (d.FiloSuperiore ? " (testa della colonna alla sommità della piastra)" : "") + ", profondo " +
         Mm(d.hSupporto) + " mm, fck " +
         F(d.fck, 1) + " N/mm²; " +
         (d.Bicchiere ? "bicchiere con pareti di " + Mm(d.tAnima) + " mm saldate sulla piastra"
                      : "piastra inserita di " + Mm(d.tAnima) + " mm saldata sulla piastra") +
         " (cordoni di gola " + Mm(d.Gola) + " mm lunghi " + Mm(d.LAnima) + " mm)");
    Riga(std::string(d.Faccia ? "Forze all'estremità della trave: compressione " : "Forze al piede: compressione ") +
         F(d.Nc / 1e3) + " kN, trazione " + F(d.Nt / 1e3) + " kN, taglio " +
         F(d.V / 1e3) +
         (d.Faccia ? " kN (la trave è incernierata alla faccia: nessun momento)"
                   : " kN (la colonna è incernierata sulla piastra: nessun momento)"));
    if (p.Diametro > 0 && p.B > 0) {
        // A plate refused keeps the largest layout it tried: said as such.
        Riga(std::string(p.Progettato ? "" : "Fissaggio non realizzabile; ultima disposizione provata: ") + "Piastra " +
             Mm(p.B) + " x " + Mm(p.L) + " x " + Mm(p.Spessore) + " mm, fy " + F(d.fy, 0) +
             " N/mm²; 4 tirafondi " + p.Descrizione + " a testa (dado) agli angoli, e = " + Mm(p.e) +
             " mm dai bordi, hef = " + Mm(p.hef) + " mm");
        Riga("Compressione: alfa = " + F(p.Alfa, 3) + ", fjd = " + F(p.fjd, 3) + " N/mm², c = " + F(p.c, 1) +
             " mm, Aeff = " + F(p.Aeff, 0) + " mm², NRd = " + F(p.NRd / 1e3) + " kN");
        if (d.Nt > 0)
            Riga("Trazione: per metà piastra T-stub di due tirafondi, m = " + F(p.m, 1) + " mm, n = " + F(p.n, 1) +
                 " mm, leff = " + F(p.leff, 1) + " mm, Lb = " + Mm(p.Lb) + " mm, Lb* = " + Mm(p.LbStella) +
                 " mm" +
                 (p.Leva ? " (effetto leva): modo 1 " + F(p.FT1Rd / 1e3) + " kN, modo 2 " + F(p.FT2Rd / 1e3) +
                               " kN, modo 3 "
                         : " (senza effetto leva): modi 1-2 " + F(p.FT1Rd / 1e3) + " kN, modo 3 ") +
                 F(p.FT3Rd / 1e3) + " kN: FT,Rd = " + F(p.FTRd / 1e3) + " kN, Nt,Rd = " + F(p.NtRd / 1e3) +
                 " kN; forza di leva Q = " + F(p.Q / 1e3) + " kN per metà");
        Riga("Tirafondo più sollecitato: trazione " + F(p.Ft / 1e3) + " kN (Ft,Rd " + F(p.FtRdTirafondo / 1e3) +
             " kN), taglio " + F(p.Fv / 1e3) + " kN (Fv,Rd " + F(p.FvRdTirafondo / 1e3) +
             " kN, nessun attrito contato), rifollamento Fb,Rd " + F(p.FbRd / 1e3) + " kN");
        Riga("Saldature: lunghezza efficace " + Mm(p.Lw) + " mm per cordone, fw,Ed = " + F(p.fwEd, 1) +
             " N/mm, fw,Rd = " + F(p.fwRd, 1) + " N/mm");
    }
    Verifiche(p, "LATO DEL SUPPORTO VERIFICATO", "LATO DEL SUPPORTO NON VERIFICATO");
}

bool RelazioneUnioneLegno(const std::filesystem::path& file, const TDatiUnioneLegno& d, const TUnioneLegno& p)
{
    return RelazioneUnioneLegno(file, d, p, nullptr, nullptr, {});
}

bool RelazioneUnioneLegno(const std::filesystem::path& file, const TDatiUnioneLegno& d, const TUnioneLegno& p,
                          const TDatiUnioneLegno* s, const TUnioneLegno* ps, const std::string& mancante,
                          const std::string& membro,
                          const std::vector<std::pair<TDatiUnioneLegno, TUnioneLegno>>& controventi,
                          const std::string& nomeGruppi, const TDatiPiastraBaseLegno* base,
                          const TPiastraBaseLegno* esitoBase)
{
    if (!Apri(file, "Unione di legno con connettori a gambo cilindrico"))
        return false;
    TChiudi chiudi;
    using vantor::Rtf_B0;
    using vantor::Rtf_B1;
    if (d.TipoUnione == 0) {
        LatoUnioneLegno(d, p, "UNIONE VERIFICATA", "UNIONE NON VERIFICATA");
        return true;
    }
    // A kind's joint: the beam's side, then the support's; the joint is
    // said verified only in part when the moment between the two groups
    // was not checked.
    std::string maiuscolo = membro;
    for (char& c : maiuscolo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Riga(Rtf_B1 + "Lato della " + membro + Rtf_B0);
    LatoUnioneLegno(d, p, "LATO DELLA " + maiuscolo + " VERIFICATO", "LATO DELLA " + maiuscolo + " NON VERIFICATO");
    vantor::StampaGenCr3("");
    // A column's foot on concrete: its base plate is the support's side.
    if (base && esitoBase) {
        s = nullptr;
        ps = nullptr;
    }
    const bool supporto = (s && ps) || (base && esitoBase && esitoBase->Progettato);
    if (base && esitoBase)
        RelazionePiastraBaseLegno(*base, *esitoBase);
    else if (supporto) {
        Riga(Rtf_B1 +
             std::string(s->Gruppi > 1 ? "Lato del supporto (connettori nell'elemento portante), per ciascuna delle " +
                                             std::to_string(s->Gruppi) + " " + nomeGruppi
                                       : "Lato del supporto (connettori nell'elemento portante)") +
             Rtf_B0);
        LatoUnioneLegno(*s, *ps, "LATO DEL SUPPORTO VERIFICATO", "LATO DEL SUPPORTO NON VERIFICATO");
        if (!p.MomentoCalcolato) {
            vantor::StampaGenCr3("");
            Riga(TestoEccentricitaNonConsiderata);
        }
    } else if (ps)
        Riga("Lato del supporto non realizzabile: " + ps->Messaggio);
    else
        Riga(mancante.empty() ? std::string(TestoSupportoNonProgettato) : mancante);
    // Each brace's own group on the beam's plate, its end cut square.
    bool controventiVerificati = true;
    for (const auto& [c, pc] : controventi) {
        vantor::StampaGenCr3("");
        Riga(Rtf_B1 + "Controvento " + std::to_string(c.Controvento) + " (gruppo proprio sulla piastra della " +
             membro + ")" + Rtf_B0);
        Riga("Estremità del controvento tagliata in squadro a " + Mm(c.DistanzaForza) +
             " mm dal nodo lungo il suo asse; piastra libera per " + Mm(c.LiberoPiastra) +
             " mm sull'asse tra la faccia delle aste nel nodo e il taglio; spinta sulla piastra " +
             F(c.CompressionePiastra / 1e3) + " kN");
        LatoUnioneLegno(c, pc, "CONTROVENTO " + std::to_string(c.Controvento) + " VERIFICATO",
                        "CONTROVENTO " + std::to_string(c.Controvento) + " NON VERIFICATO");
        controventiVerificati = controventiVerificati && pc.Verificato();
    }
    vantor::StampaGenCr3("");
    const bool baseNonVerificata = base && esitoBase && !esitoBase->Verificato();
    const std::string esito = !p.Verificato() || (ps && !ps->Verificato()) || !controventiVerificati ||
                                      baseNonVerificata
                                  ? "UNIONE NON VERIFICATA"
                        : supporto && p.MomentoCalcolato ? "UNIONE VERIFICATA"
                        : supporto ? "UNIONE VERIFICATA IN PARTE: LATI DELLA " + maiuscolo +
                                         " E DEL SUPPORTO VERIFICATI, MOMENTO DELL'ECCENTRICITÀ TRA I GRUPPI DA "
                                         "VERIFICARE A PARTE"
                                   : "UNIONE VERIFICATA IN PARTE: LATO DEL SUPPORTO DA PROGETTARE A PARTE";
    vantor::StampaGenCr3(Rtf_B1 + esito + Rtf_B0);
    return true;
}

bool RelazioneAppoggioLegno(const std::filesystem::path& file, const TDatiAppoggioLegno& d, const TAppoggioLegno& p)
{
    if (!Apri(file, d.Scarpa ? "Unione di legno con scarpa metallica" : "Appoggio di arcareccio in legno"))
        return false;
    TChiudi chiudi;
    if (!d.Identificativo.empty())
        Riga(d.Identificativo);
    Riga("Elemento appoggiato: b = " + Mm(d.b) + " mm, h = " + Mm(d.h) + " mm, fc,90,k = " + F(d.fc90k) +
         " N/mm²" + (d.Lamellare ? " (lamellare)" : "") + ", kmod = " + F(d.kmod) +
         (d.ClasseServizio > 0 ? " (classe di servizio " + std::to_string(d.ClasseServizio) + ")" : std::string()) +
         ", γM = " + F(d.GammaMLegno));
    Riga("Appoggio: lunghezza l = " + Mm(d.l) + " mm, larghezza di contatto " + Mm(d.bContatto) +
         " mm; forza d'appoggio V = " + F(d.V / 1e3) + " kN, sforzo normale N = " + F(d.N / 1e3) +
         " kN, sollevamento " + F(d.Vsu / 1e3) + " kN");
    if (p.Progettato || p.Fc90Rd > 0)
        Riga("Compressione ortogonale alla fibratura: kc,90 = " + F(p.kc90) + ", lef = " + Mm(p.lef) +
             " mm, Aef = " + F(p.Aef, 0) + " mm², fc,90,d = " + F(p.fc90d, 3) + " N/mm², Fc,90,Rd = " +
             F(p.Fc90Rd / 1e3) + " kN");
    if (d.Scarpa)
        Riga("Scarpa: spessore " + Mm(d.tPiastra) + " mm, fy " + F(d.fyPiastra, 0) +
             " N/mm², ali alte quanto l'elemento, distanza del centro del contatto dalla piastra d'attacco " +
             Mm(d.Leva) + " mm");
    else if (p.FSupportoRd > 0)
        Riga("Supporto: area di contatto " + F(p.ASupporto, 0) + " mm², resistenza di progetto " +
             F(p.fdSupporto, 3) + " N/mm²");
    if (d.ConBulloni)
        Riga("Bulloni delle ali: " + std::to_string(d.Bulloni.Righe * d.Bulloni.PerRiga) + " M" + F(d.Bulloni.d, 0) +
             " (" + std::to_string(d.Bulloni.Righe) + " x " + std::to_string(d.Bulloni.PerRiga) +
             "), forza " + F(d.Bulloni.F / 1e3) + " kN a " + F(d.Bulloni.Alfa1, 1) + "° dalla fibratura");
    else
        Riga("Nessuna forza per i bulloni delle ali: bulloni costruttivi");
    if (d.Scarpa && d.ConFissaggio) {
        const auto& f = d.Fissaggio;
        Riga("Fissaggio al supporto: piastra d'attacco con due ali accanto alle ali della scarpa, larghe " +
             Mm(AlaFissaggio(d)) + " mm" +
             (FissaggioSuTrave(f) ? ", a filo della testa della trave portante (file a " + Mm(f.Distanze.a4c) +
                                        " mm dal bordo superiore, a4,t = " + Mm(f.Distanze.a4t) + " mm)"
                                  : std::string()) +
             ", bulloni M" + F(f.d, 0) + " attraverso il supporto (" + Mm(f.t1) + " mm) per ala " +
             std::to_string(f.Righe) + " x " + std::to_string(f.PerRiga) + "; per ala taglio " + F(f.F / 1e3) +
             " kN, momento " + F(p.MFissaggio / 1e6) + " kNm attorno al centro della zona compressa sotto la piastra "
             "(profonda " + F(p.BloccoFissaggio, 1) + " mm a fc,90,d; bullone più teso " + F(p.TiroMassimo / 1e3) +
             " kN), trazione lungo i bulloni " +
             F(p.FassialeFissaggio / 1e3) + " kN");
    }
    if (!d.Scarpa && d.ConPiastraCls) {
        const auto& f = p.DatiPiastraCls;
        const auto& b = p.PiastraCls;
        Riga("Fissaggio " + PreposizionePiastraLegno(f, "a") + " " + SupportoPiastraLegno(f) +
             ": piastra d'appoggio sotto la sede con le ali saldate (cordoni di gola " + Mm(f.Gola) + " mm)" +
             (b.Diametro > 0 && b.B > 0
                  ? ", " + Mm(b.B) + " x " + Mm(b.L) + " x " + Mm(b.Spessore) + " mm, 4 tirafondi " +
                        b.Descrizione + " a testa (dado) accanto alle ali, e = " + Mm(b.e) + " mm, hef = " +
                        Mm(b.hef) + " mm; " + (f.Muro ? "testa del muro " : "calcestruzzo ") + Mm(f.Bs) +
                        " x " + Mm(f.Ls) + " mm, profondo " +
                        Mm(f.hSupporto) + " mm, fck " + F(f.fck, 1) + " N/mm²; la sede, il sollevamento e lo "
                        "sforzo normale (taglio dei tirafondi, nessun attrito contato) sulla piastra"
                  : std::string()));
    }
    if (d.Scarpa && d.ConPiastraCls) {
        const auto& f = p.DatiPiastraCls;
        const auto& b = p.PiastraCls;
        Riga("Fissaggio " + PreposizionePiastraLegno(f, "a") + " " + SupportoPiastraLegno(f) +
             ": piastra d'attacco alta quanto la scarpa, le ali e la sede saldate (cordoni di gola " + Mm(f.Gola) +
             " mm)" +
             (b.Diametro > 0 && b.B > 0
                  ? ", " + Mm(b.B) + " x " + Mm(b.L) + " x " + Mm(b.Spessore) + " mm, 4 tirafondi " +
                        b.Descrizione + " a testa (dado) accanto alle ali in due file, e = " + Mm(b.e) +
                        " mm, hef = " + Mm(b.hef) + " mm; faccia " + Mm(f.Bs) + " x " + Mm(f.Ls) +
                        " mm, profonda " + Mm(f.hSupporto) + " mm, fck " + F(f.fck, 1) + " N/mm²"
                  : std::string()));
        if (b.Diametro > 0 && b.B > 0)
            Riga("Momento della sede sulla faccia M = " + F(b.M / 1e6, 3) + " kNm (forza per " + Mm(f.Leva) +
                 " mm), sforzo normale " + F(f.Nt / 1e3) + " kN come trazione e come spinta; zona compressa all'"
                 "estremità premuta: alfa = " + F(b.Alfa, 3) + ", fjd = " + F(b.fjd, 3) + " N/mm², c = " +
                 F(b.c, 1) + " mm, Aeff = " + F(b.Aeff, 0) + " mm², centro a " + F(b.zC, 1) +
                 " mm dal bordo, braccio z = " + F(b.z, 1) + " mm; fila tesa " + F(b.FtFila / 1e3) +
                 " kN, T-stub di un tirafondo per ala m = " + F(b.m, 1) + " mm, leff = " + F(b.leff, 1) +
                 " mm, FT,Rd della fila " + F(b.NtRd / 1e3) + " kN, forza di leva Q = " + F(b.Q / 1e3) +
                 " kN per tirafondo; tirafondo più teso " + F(b.Ft / 1e3) + " kN, taglio " + F(b.Fv / 1e3) +
                 " kN (nessun attrito contato)");
    }
    // Which fillets the flaps have on the seat: the reader checks the
    // line's force on them.
    if (p.GolaSaldature > 0)
        Riga("Saldature d'angolo a = " + Mm(p.GolaSaldature) + " mm: " +
             (p.CordoniAlaSede >= 2
                  ? "ogni ala sulla sede con due cordoni (la sede, larga " + Mm(LarghezzaSedeAppoggio(d, p)) +
                        " mm, sporge oltre le ali)"
                  : "ogni ala sulla sede con il solo cordone interno (la sede, larga " +
                        Mm(LarghezzaSedeAppoggio(d, p)) + " mm, a filo delle facce esterne delle ali)") +
             ", riga più sollecitata fw,Ed = " + F(p.fwEdSaldature, 1) + " N/mm");
    Verifiche(p, p.Mancante.empty() ? "UNIONE VERIFICATA" : VerificataInParte(p.Mancante));
    return true;
}

} // namespace udf::progettisti
