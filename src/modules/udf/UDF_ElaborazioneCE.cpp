// The butt-welded joints of the welded and lapped family: two steel
// columns end to end, two beams in line, a secondary beam on a primary
// beam's web and a beam on a column's flange or web; their joint routines,
// the family's designer step on its working record, the reopening of a
// stored joint and its report and sheet; the CE designer's hand-over
// (section name, the cut's angles, defaults and copy, steels and actions).
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "checkdata/records/UMaterialiVerifica.h"

namespace udf {

namespace {

namespace pr = progettisti;

constexpr const char* kColonneSaldate = "Giunto saldato di testa: servono le due colonne al nodo";
constexpr const char* kTraviSaldate = "Giunto saldato di testa: servono le due travi in linea al nodo";
constexpr const char* kSaldaturaSoloDoppioT =
    "Giunto saldato di testa: previsto per profili a doppio T (I o H), il profilo delle aste non lo è";
constexpr const char* kProfiliSaldati =
    "Profili diversi ai due lati del giunto saldato di testa: il giunto va progettato per due profili uguali";
constexpr const char* kAcciaioSaldato = "Giunto saldato di testa: acciaio delle aste senza resistenza di snervamento";
constexpr const char* kCopiaNonPossibile = "Copia non possibile. Sarà eseguito il calcolo";
constexpr const char* kTraveSuColonna = "Giunto saldato di testa su colonna: servono la colonna e la trave al nodo";
constexpr const char* kTraveSuTrave =
    "Giunto saldato di testa su trave: servono la trave secondaria e la principale al nodo";
constexpr const char* kLatoColonna =
    "Giunto saldato di testa su colonna: lato della colonna (ala o anima) non dato";
constexpr const char* kAnimaVerticale =
    "Giunto saldato di testa su una faccia: previsto per travi e colonne con l'anima verticale";
constexpr const char* kQuotaSecondaria =
    "Giunto saldato di testa sull'anima della trave principale: alla sua quota la trave secondaria non entra fra "
    "le ali della principale (servirebbe l'intaglio delle sue ali, non progettato)";

// The 90-reduction: into (-90, 90).
float Riduzione90(float v)
{
    while (v >= 90)
        v -= 90;
    while (v <= -90)
        v += 90;
    return v;
}

// The 45-reduction: into (-45, 45].
float Riduzione45(float v)
{
    while (v >= 45)
        v -= 90;
    while (v <= -45)
        v += 90;
    return v;
}

float Normalizza(float a) { return a > 180 ? a - 360 : a; }

vantor::TPoint3DS Pianta(const TUdf_Dati_Nodo& n) { return {n.x, n.Y, 0}; }

} // namespace

std::string TUdf_Dati::GeneraNomeSezioneCE(int32_t NumTip) { return "Tipologia " + std::to_string(NumTip); }

namespace {

// The node of the selection (Corr's end that is not its far node) and the
// plan angle between the lines to the two far nodes, degrees 0 to 90 (a
// member seen end-on in plan: 0).
struct TPiantaCE {
    int32_t N = 0;
    double Teta = 0;
};
TPiantaCE AngoloPianta(const TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& Corr,
                       const TUdf_Dati_SelezElemento_Asta& App)
{
    const auto& a = d.Asta(Corr.Num);
    TPiantaCE r;
    r.N = a.Noi == Corr.Nfi ? a.Nof : a.Noi;
    const auto n = Pianta(d.Nodo(r.N)), c = Pianta(d.Nodo(Corr.Nfi)), p = Pianta(d.Nodo(App.Nfi));
    const auto lungo = [](const vantor::TPoint3DS& u, const vantor::TPoint3DS& v) {
        return std::hypot(u.X - v.X, u.Y - v.Y) > 1e-6;
    };
    if (lungo(n, c) && lungo(n, p))
        r.Teta = vantor::Matematica3d::angoloRette3D(n, c, n, p) * 180 / std::numbers::pi;
    return r;
}

} // namespace

float TUdf_Dati::GeneraAlzoSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr, const TUdf_Dati_SelezElemento_Asta& App) const
{
    double teta = AngoloPianta(*this, Corr, App).Teta;
    if (!vantor::Matematica::SeAstaADestra(App.Roll, Corr.Roll))
        teta = -teta;
    const double t = teta * std::numbers::pi / 180;
    const bool trave = Asta(App.Num).ElemTrave;
    const float A = trave ? static_cast<float>(-std::cos(t) * App.Alzo) : 0.0f;
    float h = Normalizza(Corr.Alzo) + Normalizza(A);
    if (trave)
        h /= 2;
    h -= static_cast<float>(std::sin(t) * App.RotAsse);
    return Riduzione90(h);
}

float TUdf_Dati::GeneraRollSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr, const TUdf_Dati_SelezElemento_Asta& App) const
{
    const auto p = AngoloPianta(*this, Corr, App);
    // Whole degrees, halves to the even neighbour, then halved.
    float v = static_cast<float>(std::nearbyint(p.Teta)) / 2;
    const auto& c = Nodo(Corr.Nfi);
    const auto& n = Nodo(p.N);
    const auto& a = Nodo(App.Nfi);
    if (vantor::Libreriag::LatoPuntoRetta({c.x, c.Y}, {n.x, n.Y}, {a.x, a.Y}, 2, 2) == 1)
        v = -v;
    return Riduzione90(v);
}

float TUdf_Dati::GeneraAlzoOrtogonaleSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr,
                                                const TUdf_Dati_SelezElemento_Asta& App) const
{
    float h = Normalizza(Corr.Alzo);
    h = vantor::Matematica::SeAstaADestra(App.Roll, Corr.Roll) ? h - App.RotAsse : h + App.RotAsse;
    return Riduzione90(h);
}

float TUdf_Dati::GeneraRollOrtogonaleSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr,
                                               const TUdf_Dati_SelezElemento_Asta& App) const
{
    const auto p = AngoloPianta(*this, Corr, App);
    float v = static_cast<float>(std::nearbyint(p.Teta));
    const auto& c = Nodo(Corr.Nfi);
    const auto& n = Nodo(p.N);
    const auto& a = Nodo(App.Nfi);
    if (vantor::Libreriag::LatoPuntoRetta({c.x, c.Y}, {n.x, n.Y}, {a.x, a.Y}, 2, 2) == 1)
        v = -v;
    return Riduzione90(v);
}

float TUdf_Dati::GeneraRollConPilastroSezioneCE(const TUdf_Dati_SelezElemento_Asta& Pilastro,
                                                const TUdf_Dati_SelezElemento_Asta& Trave)
{
    const float p = Riduzione90(Pilastro.RotAsse - 90);
    const float t = Riduzione90(Trave.Roll);
    return Riduzione45(p - t);
}

void TUdf_Dati::AssegnaDatiDefault(TEnumUnioni TipoUnione, int32_t NumElemSorg, const TUdf_Dati_SelezElemento_Asta& Asta,
                                   const std::array<float, 3>& Alzo, int32_t& NumUniSorg)
{
    const auto& def = DefUnione(TipoUnione);
    if (def.Famiglia == 2) {
        Uce = {};
        Uce.Tipo = def.CasoProgettista;
    }
    NumUniSorg = -1;
    if (NumElemSorg < 1)
        return;
    const std::string nome = GeneraNomeSezioneCE(Asta.Tip);
    const auto uguale = [](float a, float b) { return vantor::Matematica::UgualeS(a, b, 1); };
    for (const auto& slot : Nodo(NumElemSorg).VetUnioni) {
        if (slot.Ind < 0)
            continue;
        const auto& u = Unione(slot.Ind);
        if (!u.Pres || u.EnumUnione != TipoUnione || def.Famiglia != 2)
            continue;
        const TUdFCE s = LeggiRecordUce(vantor::At(UnioniUce, u.IndUnione).Dati);
        bool ok = s.NomeSezione == nome;
        if (s.Tipo == 1)
            ok = ok && uguale(Alzo[0], s.Sovrapposizione1) && uguale(Alzo[1], s.Sovrapposizione2);
        else if (s.Tipo == 2)
            ok = ok && uguale(Alzo[0], s.Alzo) && uguale(Alzo[1], s.Alfa) && uguale(Alzo[2], s.Rotazione);
        else if (s.Tipo == 4)
            ok = ok && uguale(Alzo[0], s.Sovrapposizione1) && uguale(Alzo[1], s.Alfa) &&
                 uguale(Alzo[2], s.SpessoreAppoggio);
        else
            ok = false;
        if (ok) {
            Uce = s;
            NumUniSorg = slot.Ind;
        }
    }
    if (NumUniSorg == -1)
        vantor::dialoghi().Messaggio(kCopiaNonPossibile, vantor::TTipoMessaggio::Avviso);
}

TAcciaioCE TUdf_Dati::Converti_Materiale_In_TAcciaio(int32_t NumMater) const
{
    if (NumMater < 1 || NumMater > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(NumMater, 1, vantor2::NumMaterialiPerTipo);
    TAcciaioCE a;
    if (InputMovra == nullptr)
        return a;
    checkdata::TECSteel s;
    checkdata::DefinisciAcciaioDaMateriale(
        InputMovra->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, NumMater), NumMater, s);
    a.Nome = s.Nome, a.fy = s.fy, a.fu = s.fu;
    AcciaioUnioneEsistente(*InputMovra, NumMater, a.fy, a.fu);
    return a;
}

TAzioniCE TUdf_Dati::Converti_Sollecitazioni_In_UCE_TAzioniEsterne(const std::string& Nome, const TUdf_Dati_SollUdf& Soll,
                                                                  bool SezioneRibaltata, bool) const
{
    const auto g = ConverteSollecitazioni(Soll);
    TAzioniCE a;
    a.Nome = Nome.substr(0, 20);
    a.SN = g.SN, a.Mt = g.Mt;
    if (Uce.Tipo == 2)
        a.Taglio1 = g.T1, a.Taglio2 = g.T2, a.Momento1 = g.M2, a.Momento2 = g.M1;
    else
        a.Taglio1 = g.T2, a.Taglio2 = g.T1, a.Momento1 = g.M1, a.Momento2 = g.M2;
    if (SezioneRibaltata)
        a.Momento2 = -a.Momento2;
    return a;
}

namespace {

bool SaldatoTesta(TEnumUnioni k) { return k >= UNI_UdfCE_01 && k <= UNI_UdfCE_04; }
bool SuFaccia(TEnumUnioni k) { return k == UNI_UdfCE_03 || k == UNI_UdfCE_04; }

// The butt-welded splice's designer data from the working record (daN ->
// N, daN·m -> N·mm): the first member's I, the weaker steel, both
// members' actions at their worst. In the record of type 2 the first
// moment is about the strong axis with the second shear, the second
// moment about the weak axis with the first shear; a beam's axial force
// is compression positive, a column's tension positive. The plan cut is
// the record's plan angle, the elevation's its angle from the first
// member's own.
bool DatiSaldaturaTesta(const TUdFCE& u, bool colonne, pr::TDatiSaldaturaTesta& s, std::string& motivo,
                        bool faccia = false)
{
    const auto& p = u.Profilo;
    if (TUdf_Dati::Carica_Dati_ProfType(p.Forma) != 1) {
        motivo = kSaldaturaSoloDoppioT;
        return false;
    }
    s.Profilo = {p.Nome, p.H, p.b, p.tw, p.tf, p.r, 0};
    const float f1 = u.Acciaio1.fy, f2 = u.Acciaio2.fy;
    s.fy = f1 > 0 && f2 > 0 ? std::min(f1, f2) : std::max(f1, f2);
    if (!(s.fy > 0)) {
        motivo = kAcciaioSaldato;
        return false;
    }
    s.Colonne = colonne;
    bool primo = true;
    for (const auto* a : {&u.Min1, &u.Max1, &u.Min2, &u.Max2}) {
        // On a face the second member is the support, not welded end to end.
        if (a->Nome.empty() || (faccia && (a == &u.Min2 || a == &u.Max2)))
            continue;
        const double N = (colonne ? a->SN : -a->SN) * 10.0;
        s.Nmax = primo ? N : std::max(s.Nmax, N);
        s.Nmin = primo ? N : std::min(s.Nmin, N);
        primo = false;
        s.M = std::max(s.M, std::abs(a->Momento1) * 1e4);
        s.Mdebole = std::max(s.Mdebole, std::abs(a->Momento2) * 1e4);
        s.V = std::max(s.V, std::abs(a->Taglio2) * 10.0);
        s.VFuori = std::max(s.VFuori, std::abs(a->Taglio1) * 10.0);
        s.Mt = std::max(s.Mt, std::abs(a->Mt) * 1e4);
    }
    if (primo) {
        motivo = "Giunto saldato di testa: sollecitazioni delle aste non salvate con l'unione, va ricalcolata";
        return false;
    }
    if (faccia) {
        // The cut on the support's face: its angles are the end's from
        // the member's square section.
        s.AngoloPianta = u.Alfa;
        s.AngoloProspetto = Riduzione90(u.Alzo);
    } else if (!colonne) {
        s.AngoloPianta = u.Alfa;
        s.AngoloProspetto = Riduzione90(u.AlzoAsta - u.Alzo);
    }
    return true;
}

// A beam on its support's face: the beam's data as for a splice (its own
// steel), the support's profile and steel, the face, the column's own
// compression at its web's root from the column's actions (N/mm², N
// tension positive, the strong-axis moment; the section without root
// fillets), the opposite beam's shear.
bool DatiSaldaturaAppoggio(const TUdFCE& u, pr::TDatiSaldaturaAppoggio& s, std::string& motivo)
{
    if (!DatiSaldaturaTesta(u, false, s.Trave, motivo, true))
        return false;
    const auto& c = u.ProfiloAppoggio;
    if (TUdf_Dati::Carica_Dati_ProfType(c.Forma) != 1 || u.Faccia < 1 || u.Faccia > 3) {
        motivo = kSaldaturaSoloDoppioT;
        return false;
    }
    s.Trave.fy = u.Acciaio1.fy;
    s.fuTrave = u.Acciaio1.fu;
    s.fyAppoggio = u.Acciaio2.fy;
    if (!(s.Trave.fy > 0) || !(s.fyAppoggio > 0)) {
        motivo = kAcciaioSaldato;
        return false;
    }
    s.Appoggio = {c.Nome, c.H, c.b, c.tw, c.tf, c.r, 0};
    s.Faccia = static_cast<pr::TFacciaAppoggio>(u.Faccia);
    s.VOpposto = std::abs(u.TaglioOpposto) * 10.0;
    const double hw = c.H - 2 * c.tf;
    const double A = 2 * c.b * c.tf + hw * c.tw;
    const double I = (c.b * c.H * c.H * c.H - (c.b - c.tw) * hw * hw * hw) / 12;
    const double y = c.H / 2 - c.tf - c.r;
    for (const auto* a : {&u.Min2, &u.Max2})
        if (!a->Nome.empty() && A > 0 && I > 0)
            s.SigmaAppoggio = std::max(s.SigmaAppoggio, -a->SN * 10.0 / A + std::abs(a->Momento1) * 1e4 * y / I);
    return true;
}

// The series of a catalogue name: its letters before the sizes, in capitals.
std::string SerieProfilo(const std::string& nome)
{
    std::string serie;
    for (const char c : nome) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        serie += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return serie;
}

bool SerieC(const std::string& serie)
{
    return serie == "UPN" || serie == "UPE" || serie == "UAP" || serie == "U" || serie == "C" || serie == "PFC";
}

// The kind of a purlin's section the laps are not laid out for, in words
// ("un angolare (L)"); empty for an I or H, a channel or a Z, and for a
// profile whose shape code and name say nothing (its flanges' sizes then
// decide). The laps lay the purlin's lower flange on the support: two
// welds along its edges, or bolts beside the web, the forces' lines off
// the flange's middle reckoned for a channel and a Z; an angle's leg, a
// tee's web or a tube has no such flange.
std::string SezioneArcareccioNonAmmessa(const TProfilato& p)
{
    constexpr const char* kL = "un angolare (L)";
    constexpr const char* kTubo = "un tubolare";
    if (p.Forma != 0 && TUdf_Dati::Carica_Dati_ProfType(p.Forma) == 1)
        return "";
    if (p.Forma == 1)
        return kL;
    if (p.Forma == 14 || p.Forma == 15)
        return "";
    if ((p.Forma >= 7 && p.Forma <= 10) || p.Forma == 12 || p.Forma == 13)
        return kTubo;
    const std::string serie = SerieProfilo(p.Nome);
    if (SerieC(serie) || serie == "Z")
        return "";
    if (serie == "L")
        return kL;
    if (serie == "CHS" || serie == "RHS" || serie == "SHS" || serie == "TUBO")
        return kTubo;
    if (serie == "T")
        return "un profilo a T";
    return p.Forma != 0 ? "un profilo non a doppio T" : "";
}

// A channel (shape code 14 or 15, or a channel series by name), a Z (by
// name), else an I or H.
pr::TFormaArcareccio FormaArcareccio(const TProfilato& p)
{
    if (p.Forma != 0 && TUdf_Dati::Carica_Dati_ProfType(p.Forma) == 1)
        return pr::TFormaArcareccio::DoppioT;
    const std::string serie = SerieProfilo(p.Nome);
    if (p.Forma == 14 || p.Forma == 15 || SerieC(serie))
        return pr::TFormaArcareccio::C;
    return serie == "Z" ? pr::TFormaArcareccio::Z : pr::TFormaArcareccio::DoppioT;
}

// A profile the model keeps by its name only (a catalogue section): its
// sizes from the catalogue's I and U tables, and a channel's centroid from
// its web's back (`ys`, mm; 0 when not known). A profile with its own
// sizes, or one the catalogue lacks, is left as it is.
TProfilato ProfiloConMisure(const TProfilato& p, double& ys)
{
    ys = 0;
    TProfilato q = p;
    if (p.b > 0 || p.H > 0 || p.tf > 0 || p.Nome.empty())
        return q;
    for (const auto famiglia : {vantor::TFamigliaProfili::I, vantor::TFamigliaProfili::U}) {
        try {
            const auto tab = vantor::TabellaProfili(famiglia);
            const auto* r = tab->Riga(p.Nome);
            if (r == nullptr)
                continue;
            const bool u = famiglia == vantor::TFamigliaProfili::U;
            const auto num = [&](const char* c) {
                return static_cast<float>(tab->Numero(*r, tab->ColonnaRichiesta(c)));
            };
            q.H = num("h_mm"), q.b = num("b_mm"), q.tw = num("tw_mm"), q.tf = num("tf_mm");
            q.r = num(u ? "r1_mm" : "r_mm");
            if (u)
                ys = num("ys_mm");
            else if (q.Forma == 0)
                q.Forma = 2;
            return q;
        } catch (const vantor::EMovra&) {
            // A table missing or damaged: the profile stays without sizes
            // and the lap refuses it.
        }
    }
    return q;
}

// A purlin of a section the laps are not laid out for, refused naming its kind.
bool ArcareccioAmmesso(const TUdFCE& u, bool bullonata, std::string& motivo)
{
    const std::string genere = SezioneArcareccioNonAmmessa(u.Profilo);
    if (genere.empty())
        return true;
    motivo = std::string(bullonata ? "Arcareccio sovrapposto bullonato" : "Arcareccio sovrapposto saldato") +
             ": l'arcareccio \"" + u.Profilo.Nome + "\" è " + genere +
             (bullonata ? ": i bulloni attraverso l'ala inferiore sono previsti per arcarecci a doppio T, a C o a Z"
                        : ": le due saldature lungo i bordi dell'ala inferiore sono previste per arcarecci a doppio T, "
                          "a C o a Z") +
             ", con l'anima verticale su un'ala inferiore; la sua sezione non è fra queste e l'unione va progettata "
             "a parte";
    return false;
}

// Lapped purlins: the designer's data from the working record (daN ->
// N, daN·m -> N·mm): both purlins' forces into the welds, added by size
// (on the safe side); the moments in the purlin's plane and about the
// vertical only of a lone purlin, a continuous one keeping them. In the
// record of type 1 the first shear is the vertical one, the first moment
// about the vertical, the second about the strong axis. A catalogue
// profile takes its sizes from the catalogue; a channel or a Z its kind.
bool DatiSovrapposizione(const TUdFCE& u, pr::TDatiSovrapposizioneSaldata& s, std::string& motivo,
                         bool bullonata = false)
{
    if (!ArcareccioAmmesso(u, bullonata, motivo))
        return false;
    double ys = 0, ysAppoggio = 0;
    const TProfilato p = ProfiloConMisure(u.Profilo, ys);
    const TProfilato q = ProfiloConMisure(u.ProfiloAppoggio, ysAppoggio);
    if (!(p.b > 0) || !(p.H > 0) || !(p.tf > 0) || !(q.b > 0) || !(q.tf > 0)) {
        motivo = "Arcareccio sovrapposto: profili dell'arcareccio o della trave d'appoggio senza ali";
        return false;
    }
    s.Arcareccio = p.Nome, s.Appoggio = q.Nome;
    s.Forma = FormaArcareccio(p);
    if (s.Forma != pr::TFormaArcareccio::DoppioT && !(p.tw > 0)) {
        motivo = "Arcareccio sovrapposto: l'arcareccio \"" + p.Nome +
                 "\" a C o a Z senza lo spessore dell'anima, che dà il suo centro di taglio";
        return false;
    }
    s.twArcareccio = p.tw, s.ysArcareccio = s.Forma == pr::TFormaArcareccio::C ? ys : 0;
    s.bArcareccio = p.b, s.hArcareccio = p.H, s.tArcareccio = p.tf, s.bAppoggio = q.b, s.tAppoggio = q.tf;
    // The webs under the reaction: the purlin's, and an I support's (a
    // chord of another shape keeps its web to be checked apart). Whether
    // the support runs past the purlin the record does not say: its end
    // taken at the purlin (on the safe side).
    s.rArcareccio = p.r;
    if (q.Forma != 0 && TUdf_Dati::Carica_Dati_ProfType(q.Forma) == 1)
        s.hAppoggio = q.H, s.twAppoggio = q.tw, s.rAppoggio = q.r;
    s.AppoggioPassante = false;
    const bool due = u.Acciaio1.fu > 0 && u.Acciaio2.fu > 0;
    const TAcciaioCE& debole = due && u.Acciaio2.fu < u.Acciaio1.fu ? u.Acciaio2 : u.Acciaio1;
    if (!(debole.fu > 0) || !(debole.fy > 0)) {
        motivo = "Arcareccio sovrapposto: acciaio senza resistenza di rottura";
        return false;
    }
    s.fu = debole.fu, s.BetaW = BetaWAcciaio(debole.fy);
    s.fyArcareccio = u.Acciaio1.fy > 0 ? u.Acciaio1.fy : debole.fy;
    s.fyAppoggio = u.Acciaio2.fy > 0 ? u.Acciaio2.fy : s.fyArcareccio;
    s.Angolo = u.Alfa;
    s.L = std::max(u.Sovrapposizione1, u.Sovrapposizione2);
    s.Continuo = !u.Min2.Nome.empty();
    bool primo = false;
    for (const auto& [mn, mx] : {std::pair{&u.Min1, &u.Max1}, std::pair{&u.Min2, &u.Max2}}) {
        if (mn->Nome.empty() && mx->Nome.empty())
            continue;
        primo = true;
        double N = 0, V = 0, Vy = 0, Mt = 0, M = 0, Mz = 0;
        for (const auto* a : {mn, mx}) {
            if (a->Nome.empty())
                continue;
            N = std::max(N, std::abs(a->SN) * 10.0), V = std::max(V, std::abs(a->Taglio1) * 10.0);
            Vy = std::max(Vy, std::abs(a->Taglio2) * 10.0), Mt = std::max(Mt, std::abs(a->Mt) * 1e4);
            Mz = std::max(Mz, std::abs(a->Momento1) * 1e4), M = std::max(M, std::abs(a->Momento2) * 1e4);
        }
        s.N += N, s.V += V, s.VFuori += Vy, s.Mt += Mt;
        if (!s.Continuo)
            s.M = M, s.Mz = Mz;
    }
    if (!primo) {
        motivo = "Arcareccio sovrapposto: sollecitazioni non salvate con l'unione, va ricalcolata";
        return false;
    }
    return true;
}

// The tail every CE designer shares: its checks into `e`, the report and
// sheet when asked, the refusal's reason or the outcome, whole or in part.
template <class Dati, class Progetto, class Relaziona, class Disegna>
bool EsitoProgettoCE(const Dati& s, const Progetto& p, Relaziona relaziona, Disegna disegna, TEsitoUnione& e,
                     const std::filesystem::path* rtf, const std::filesystem::path* disegno,
                     std::vector<std::filesystem::path>* fogli, bool* relazione)
{
    for (const auto& v : p.Verifiche)
        e.Verifiche.push_back({v.Nome, v.Sollecitazione, v.Resistenza, v.Soddisfatta()});
    e.Parti = p.Parti;
    if (rtf != nullptr && relazione != nullptr)
        *relazione = relaziona(*rtf, s, p);
    if (disegno != nullptr && fogli != nullptr && !disegno->empty()) {
        const auto f = disegna(*disegno, s, p);
        fogli->insert(fogli->end(), f.begin(), f.end());
    }
    if (!p.Verificato()) {
        const std::string nessuna = "nessuna verifica eseguita";
        if constexpr (requires { p.Governante(); }) {
            const auto* g = p.Governante();
            e.Motivo = !p.Messaggio.empty() ? p.Messaggio
                       : g != nullptr      ? "verifica non soddisfatta: " + g->Nome
                                           : nessuna;
        } else {
            e.Motivo = !p.Messaggio.empty() ? p.Messaggio : nessuna;
        }
        return false;
    }
    e.VerificaParziale = p.Parziale;
    e.Verificato = p.Parziale.empty();
    return true;
}

bool ProgettaRecordSovrapposizione(const TUdFCE& u, TEsitoUnione& e, const std::filesystem::path* rtf,
                                   const std::filesystem::path* disegno, std::vector<std::filesystem::path>* fogli,
                                   bool* relazione)
{
    pr::TDatiSovrapposizioneSaldata s;
    if (!DatiSovrapposizione(u, s, e.Motivo))
        return false;
    const auto p = pr::ProgettaSovrapposizioneSaldata(s);
    return EsitoProgettoCE(
        s, p, [](const auto& f, const auto& d, const auto& r) { return pr::RelazioneSovrapposizioneSaldata(f, d, r); },
        [](const auto& f, const auto& d, const auto& r) { return pr::DisegnaSovrapposizioneSaldata(f, d, r); },
        e, rtf, disegno, fogli, relazione);
}

// Lapped purlins bolted: the designer's data from the working record as
// the welded laps' (forces added by size, the moments only of a lone
// purlin), the support's undrilled strip from the record's zone, the
// record's bolts; a purlin not of I shape refused.
bool DatiSovrapposizioneBullonata(const TUdFCE& u, pr::TDatiSovrapposizioneBullonata& s, std::string& motivo)
{
    pr::TDatiSovrapposizioneSaldata w;
    if (!DatiSovrapposizione(u, w, motivo, true))
        return false;
    double ys = 0;
    const TProfilato p = ProfiloConMisure(u.Profilo, ys);
    if ((w.Forma == pr::TFormaArcareccio::DoppioT && TUdf_Dati::Carica_Dati_ProfType(p.Forma) != 1) || !(p.tw > 0)) {
        motivo = "Arcareccio bullonato: previsto per arcarecci a doppio T, bullonati sull'ala inferiore ai due lati "
                 "dell'anima, o a C e a Z, bullonati su una linea accanto all'anima";
        return false;
    }
    s = {};
    s.Arcareccio = w.Arcareccio, s.Appoggio = w.Appoggio;
    s.Forma = w.Forma, s.ysArcareccio = w.ysArcareccio;
    s.hAppoggio = w.hAppoggio, s.twAppoggio = w.twAppoggio, s.rAppoggio = w.rAppoggio, s.fyAppoggio = w.fyAppoggio;
    s.AppoggioPassante = w.AppoggioPassante;
    s.bArcareccio = p.b, s.hArcareccio = p.H, s.twArcareccio = p.tw, s.tArcareccio = p.tf, s.rArcareccio = p.r;
    s.bAppoggio = w.bAppoggio, s.tAppoggio = w.tAppoggio;
    const auto& z = u.ZonaNonForabile;
    s.ZonaCentro = z.N > 0 ? (z.P[0][0] + z.P[2][0]) / 2.0 : 0;
    s.ZonaMezza = z.N > 0 ? std::abs(z.P[2][0] - z.P[0][0]) / 2.0 : 0;
    s.fyArcareccio = u.Acciaio1.fy, s.fuArcareccio = u.Acciaio1.fu;
    s.fuAppoggio = u.Acciaio2.fu > 0 ? u.Acciaio2.fu : u.Acciaio1.fu;
    s.Angolo = w.Angolo;
    s.N = w.N, s.V = w.V, s.VFuori = w.VFuori, s.Mt = w.Mt, s.M = w.M, s.Mz = w.Mz, s.Continuo = w.Continuo;
    if (!u.ClasseBulloni.empty())
        s.Classe = u.ClasseBulloni;
    if (u.DiametroBulloni > 0)
        s.Diametro = u.DiametroBulloni;
    return true;
}

bool ProgettaRecordSovrapposizioneBullonata(const TUdFCE& u, TEsitoUnione& e, const std::filesystem::path* rtf,
                                            const std::filesystem::path* disegno,
                                            std::vector<std::filesystem::path>* fogli, bool* relazione)
{
    pr::TDatiSovrapposizioneBullonata s;
    if (!DatiSovrapposizioneBullonata(u, s, e.Motivo))
        return false;
    const auto p = pr::ProgettaSovrapposizioneBullonata(s);
    return EsitoProgettoCE(
        s, p, [](const auto& f, const auto& d, const auto& r) { return pr::RelazioneSovrapposizioneBullonata(f, d, r); },
        [](const auto& f, const auto& d, const auto& r) { return pr::DisegnaSovrapposizioneBullonata(f, d, r); },
        e, rtf, disegno, fogli, relazione);
}

// The bolts designed kept in the working record: along the purlin from
// the overlap's start and across it; their length the two flanges, the
// nut with the bolt's end and two washers (d + 6 mm), rounded up to 5 mm.
void BulloniNelRecord(TUdFCE& u)
{
    pr::TDatiSovrapposizioneBullonata s;
    std::string motivo;
    u.Bulloni.clear();
    if (!DatiSovrapposizioneBullonata(u, s, motivo))
        return;
    const auto p = pr::ProgettaSovrapposizioneBullonata(s);
    if (!p.Progettato)
        return;
    const double a = s.Angolo * std::numbers::pi / 180;
    for (const auto& b : p.Bulloni)
        u.Bulloni.push_back({static_cast<float>(b.x / std::cos(a) + b.v * std::tan(a)), static_cast<float>(b.v)});
    u.ClasseBulloni = s.Classe, u.DiametroBulloni = static_cast<uint8_t>(p.Diametro);
    u.Spessore1 = static_cast<uint8_t>(std::lround(s.tArcareccio));
    u.Spessore2 = static_cast<uint8_t>(std::lround(s.tAppoggio));
    u.LunghezzaBulloni = static_cast<float>(5 * std::ceil((u.Spessore1 + u.Spessore2 + p.Diametro + 6) / 5.0));
}

// A beam on its support's face designed on the working record.
bool ProgettaRecordFaccia(const TUdFCE& u, TEsitoUnione& e, const std::filesystem::path* rtf,
                          const std::filesystem::path* disegno, std::vector<std::filesystem::path>* fogli,
                          bool* relazione)
{
    pr::TDatiSaldaturaAppoggio s;
    if (!DatiSaldaturaAppoggio(u, s, e.Motivo))
        return false;
    const auto p = pr::ProgettaSaldaturaAppoggio(s);
    return EsitoProgettoCE(
        s, p, [](const auto& f, const auto& d, const auto& r) { return pr::RelazioneSaldaturaAppoggio(f, d, r); },
        [](const auto& f, const auto& d, const auto& r) { return pr::DisegnaSaldaturaAppoggio(f, d, r); },
        e, rtf, disegno, fogli, relazione);
}

// The family's designer on the working record: its checks into `e`; the
// report and sheet when asked.
bool ProgettaRecordCE(const TUdFCE& u, TEnumUnioni k, TEsitoUnione& e, const std::filesystem::path* rtf = nullptr,
                      const std::filesystem::path* disegno = nullptr, std::vector<std::filesystem::path>* fogli = nullptr,
                      bool* relazione = nullptr)
{
    e = {};
    if ((k == UNI_UdfCE_05 || k == UNI_UdfCE_06) && u.Tipo == 1)
        return ProgettaRecordSovrapposizione(u, e, rtf, disegno, fogli, relazione);
    if ((k == UNI_UdfCE_07 || k == UNI_UdfCE_08) && u.Tipo == 4)
        return ProgettaRecordSovrapposizioneBullonata(u, e, rtf, disegno, fogli, relazione);
    if (!SaldatoTesta(k) || u.Tipo != 2) {
        e.Motivo = "Nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\"";
        return false;
    }
    if (SuFaccia(k))
        return ProgettaRecordFaccia(u, e, rtf, disegno, fogli, relazione);
    pr::TDatiSaldaturaTesta s;
    if (!DatiSaldaturaTesta(u, k == UNI_UdfCE_01, s, e.Motivo))
        return false;
    const auto p = pr::ProgettaSaldaturaTesta(s);
    return EsitoProgettoCE(
        s, p, [](const auto& f, const auto& d, const auto& r) { return pr::RelazioneSaldaturaTesta(f, d, r); },
        [](const auto& f, const auto& d, const auto& r) { return pr::DisegnaSaldaturaTesta(f, d, r); },
        e, rtf, disegno, fogli, relazione);
}

// The family step: the designer on `d.Uce`, its refusal shown.
bool Elabora_Unione_UdfCE(TUdf_Dati& d, TEnumUnioni k)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const bool ok = ProgettaRecordCE(d.Uce, k, d.EsitoCaso);
    if (ok && (k == UNI_UdfCE_07 || k == UNI_UdfCE_08))
        BulloniNelRecord(d.Uce);
    if (!ok && !d.EsitoCaso.Motivo.empty())
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
    if (ok && !d.EsitoCaso.VerificaParziale.empty())
        vantor::dialoghi().Messaggio("Unione verificata in parte: " + d.EsitoCaso.VerificaParziale,
                                     vantor::TTipoMessaggio::Avviso);
    return ok;
}

// Kinds 01 and 02: the designer step, activation in slot 1 with the two
// members (columns or beams), the record; a new pair of beams gets its
// cuts: the plan cut +/- the plan angle on the one that starts at the
// node and the opposite on the other, both the elevation's.
bool Elabora_Unione_UdfCE_01_02(TUdf_Dati& d, TEnumUnioni k, int32_t NumElem, int32_t NumUniSorg, bool FlagNuovo,
                                int32_t AstaCorr, int32_t AstaApp)
{
    if (!Elabora_Unione_UdfCE(d, k))
        return false;
    const bool colonne = k == UNI_UdfCE_01;
    d.VettUnioni_AttivaUnione(k, FlagNuovo, NumElem, 1, NumUniSorg, 0, 0,
                              colonne ? std::vector<int32_t>{AstaCorr, AstaApp} : std::vector<int32_t>{},
                              colonne ? std::vector<int32_t>{} : std::vector<int32_t>{AstaCorr, AstaApp}, {});
    const int32_t i = d.Nodo(NumElem).VetUnioni[1].Ind;
    d.AssegnaDatiUnioni(FlagNuovo, k, i);
    d.FlagModifiche = true;
    if (!FlagNuovo || colonne)
        return true;
    const int32_t t1 = d.Selez.Trv.Elem[AstaCorr].Num, t2 = d.Selez.Trv.Elem[AstaApp].Num;
    const float a = d.Uce.Alfa;
    const bool inizia = d.Asta(t1).Noi == NumElem;
    d.AssegnaTaglioO(t1, NumElem, inizia ? a : -a, false);
    d.AssegnaTaglioO(t2, NumElem, inizia ? -a : a, false);
    d.AssegnaTaglioV(t1, NumElem, d.Uce.Alzo, true);
    d.AssegnaTaglioV(t2, NumElem, d.Uce.Alzo, true);
    return true;
}

} // namespace

bool KindSaldatoDiTesta(TEnumUnioni k) { return SaldatoTesta(k); }

bool KindSovrappostoSaldato(TEnumUnioni k) { return k == UNI_UdfCE_05 || k == UNI_UdfCE_06; }

bool KindSovrapposto(TEnumUnioni k) { return KindSovrappostoSaldato(k) || k == UNI_UdfCE_07 || k == UNI_UdfCE_08; }

bool Unione_UdfCE_01_02(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const bool colonne = c.TipoUnione == UNI_UdfCE_01;
    // Two beams: a second beam named as the secondary one is the other.
    const int32_t corr = c.AstaPri1, app = !colonne && c.AstaPri2 == 0 && c.AstaSec1 > 0 ? c.AstaSec1 : c.AstaPri2;
    for (const int32_t p : {corr, app})
        if (p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    const auto& lista = colonne ? d.Selez.Pil : d.Selez.Trv;
    if (corr < 1 || app < 1 || corr > lista.Num || app > lista.Num || corr == app) {
        d.EsitoCaso.Motivo = colonne ? kColonneSaldate : kTraviSaldate;
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    const auto& primo = lista.Elem[corr];
    const auto& secondo = lista.Elem[app];
    const auto& t1 = d.Tipo(primo.Tip).Prof;
    const auto& t2 = d.Tipo(secondo.Tip).Prof;
    const char* rifiuto = nullptr;
    if (TUdf_Dati::Carica_Dati_ProfType(t1.Forma) != 1 || TUdf_Dati::Carica_Dati_ProfType(t2.Forma) != 1)
        rifiuto = kSaldaturaSoloDoppioT;
    else if (t1.H != t2.H || t1.b != t2.b || t1.tw != t2.tw || t1.tf != t2.tf || t1.r != t2.r)
        rifiuto = kProfiliSaldati;
    if (rifiuto != nullptr) {
        d.EsitoCaso.Motivo = rifiuto;
        vantor::dialoghi().Messaggio(rifiuto, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    // The geometry: none between columns; between beams the cut's
    // elevation and plan angle, the latter and the axis rotation negated
    // when the first beam ends at the node.
    std::array<float, 3> g{};
    if (!colonne) {
        const bool fine = d.Asta(primo.Num).Nof == c.NumElem;
        g[0] = d.GeneraAlzoSezioneCE(primo, secondo);
        g[1] = d.GeneraRollSezioneCE(primo, secondo);
        g[2] = primo.RotAsse;
        if (fine)
            g[1] = -g[1], g[2] = -g[2];
    }
    int32_t sorgente = -1;
    d.AssegnaDatiDefault(c.TipoUnione, c.NumElemSorg, primo, g, sorgente);
    auto& u = d.Uce;
    u.NomeSezione = TUdf_Dati::GeneraNomeSezioneCE(primo.Tip);
    u.Profilo = t1;
    u.AlzoAsta = Normalizza(primo.Alzo);
    // The welds the designer proposes for the section: both flanges and the web.
    if (sorgente == -1)
        u.NumSaldature = 3;
    // A steel the materials refuse is the joint's refusal, in their words.
    try {
        u.Acciaio1 = d.Converti_Materiale_In_TAcciaio(d.Tipo(primo.Tip).NumMat);
        u.Acciaio2 = d.Converti_Materiale_In_TAcciaio(d.Tipo(secondo.Tip).NumMat);
    } catch (const vantor::EMovra& x) {
        d.EsitoCaso.Motivo = x.what();
        vantor::dialoghi().Messaggio(d.EsitoCaso.Motivo, vantor::TTipoMessaggio::Avviso);
        return false;
    }
    // Both members' actions: the weld at the node takes either's end.
    u.Min1 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Min", primo.Soll.n, false, primo.AmpSoll);
    u.Max1 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Max", primo.Soll.p, false, primo.AmpSoll);
    u.Min2 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Min", secondo.Soll.n, false, secondo.AmpSoll);
    u.Max2 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Max", secondo.Soll.p, false, secondo.AmpSoll);
    u.Alzo = g[0], u.Alfa = g[1], u.Rotazione = 0;
    return Elabora_Unione_UdfCE_01_02(d, c.TipoUnione, c.NumElem, sorgente, true, corr, app);
}

namespace {

bool Rifiuta(TUdf_Dati& d, const std::string& motivo)
{
    d.EsitoCaso.Motivo = motivo;
    vantor::dialoghi().Messaggio(motivo, vantor::TTipoMessaggio::Avviso);
    return false;
}

bool Dritta(const TUdf_Dati_SelezElemento_Asta& v)
{
    const float r = std::abs(v.RotAsse);
    return r < 0.5f || std::abs(r - 180) < 0.5f;
}

// The end of a member at a node: its own level there (cm, positive down).
float Livello(const TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& v, int32_t nodo)
{
    const auto& a = d.Asta(v.Num);
    return a.Noi == nodo ? a.NiPosZ : a.NfPosZ;
}

// The largest shear in the web's plane of a beam's envelopes (daN).
float TaglioTrave(const TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& t)
{
    const auto p = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("", t.Soll.p, false, t.AmpSoll);
    const auto n = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("", t.Soll.n, false, t.AmpSoll);
    return std::max(std::abs(p.Taglio2), std::abs(n.Taglio2));
}

// The flange force of a beam's strong-axis moment at its worst, M / (h -
// tf) (daN).
float ForzaAliTrave(const TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& t)
{
    const auto p = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("", t.Soll.p, false, t.AmpSoll);
    const auto n = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("", t.Soll.n, false, t.AmpSoll);
    const auto& q = d.Tipo(t.Tip).Prof;
    const double z = q.H - q.tf;
    return z > 0 ? static_cast<float>(std::max(std::abs(p.Momento1), std::abs(n.Momento1)) * 1e3 / z) : 0.0f;
}

// The working record of a beam on a face, steps common to both kinds:
// section, profiles, steels (a refusal of the materials is the joint's),
// the beam's actions (mirrored when it ends at the node), the angles.
bool PreparaFaccia(TUdf_Dati& d, const TCasoUnione& c, const TUdf_Dati_SelezElemento_Asta& trave,
                   const TUdf_Dati_SelezElemento_Asta& appoggio, const std::array<float, 3>& g, uint8_t faccia,
                   const TUdf_Dati_SelezElemento_Asta* opposta, int32_t& sorgente)
{
    d.AssegnaDatiDefault(c.TipoUnione, c.NumElemSorg, trave, g, sorgente);
    auto& u = d.Uce;
    // The record's type now set, the opposite beam's shear in its terms
    // (on a flange, its flanges' force).
    const float taglioOpposto = opposta == nullptr ? 0.0f
                                : faccia == 1      ? ForzaAliTrave(d, *opposta)
                                                   : TaglioTrave(d, *opposta);
    u.NomeSezione = TUdf_Dati::GeneraNomeSezioneCE(trave.Tip);
    u.Profilo = d.Tipo(trave.Tip).Prof;
    u.ProfiloAppoggio = d.Tipo(appoggio.Tip).Prof;
    u.AlzoAsta = Normalizza(trave.Alzo);
    u.Faccia = faccia;
    u.TaglioOpposto = taglioOpposto;
    if (sorgente == -1)
        u.NumSaldature = 3;
    try {
        u.Acciaio1 = d.Converti_Materiale_In_TAcciaio(d.Tipo(trave.Tip).NumMat);
        u.Acciaio2 = d.Converti_Materiale_In_TAcciaio(d.Tipo(appoggio.Tip).NumMat);
    } catch (const vantor::EMovra& x) {
        return Rifiuta(d, x.what());
    }
    const bool fine = d.Asta(trave.Num).Nof == c.NumElem;
    u.Min1 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Min", trave.Soll.n, fine, trave.AmpSoll);
    u.Max1 = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Max", trave.Soll.p, fine, trave.AmpSoll);
    u.Min2 = u.Max2 = {};
    u.Alzo = g[0], u.Alfa = g[1], u.Rotazione = 0;
    return true;
}

bool ProfiliDoppioT(const TUdf_Dati& d, const TUdf_Dati_SelezElemento_Asta& a, const TUdf_Dati_SelezElemento_Asta& b)
{
    return TUdf_Dati::Carica_Dati_ProfType(d.Tipo(a.Tip).Prof.Forma) == 1 &&
           TUdf_Dati::Carica_Dati_ProfType(d.Tipo(b.Tip).Prof.Forma) == 1;
}

} // namespace

bool Unione_UdfCE_03(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const int32_t sec = c.AstaSec1 == 0 && c.AstaSec2 > 0 ? c.AstaSec2 : c.AstaSec1;
    const int32_t altra = sec == c.AstaSec1 ? c.AstaSec2 : 0;
    const int32_t pri1 = c.AstaPri1, pri2 = c.AstaPri2;
    for (const int32_t p : {sec, pri1, pri2, altra})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    const auto& lista = d.Selez.Trv;
    if (sec < 1 || pri1 < 1 || sec > lista.Num || pri1 > lista.Num || pri2 > lista.Num || sec == pri1 || sec == pri2)
        return Rifiuta(d, kTraveSuTrave);
    const auto& trave = lista.Elem[sec];
    const auto& principale = lista.Elem[pri1];
    if (!ProfiliDoppioT(d, trave, principale))
        return Rifiuta(d, kSaldaturaSoloDoppioT);
    if (!Dritta(trave) || !Dritta(principale))
        return Rifiuta(d, kAnimaVerticale);
    // The secondary's depth within the primary's straight web at the node.
    const auto& ts = d.Tipo(trave.Tip);
    const auto& tp = d.Tipo(principale.Tip);
    const float zs = Livello(d, trave, c.NumElem), zp = Livello(d, principale, c.NumElem);
    const float interno = (tp.Prof.tf + tp.Prof.r) / 10;
    if (ts.H / 2 - zs > tp.H / 2 - zp - interno + 0.05f || -ts.H / 2 - zs < -tp.H / 2 - zp + interno - 0.05f)
        return Rifiuta(d, kQuotaSecondaria);
    const bool fine = d.Asta(trave.Num).Nof == c.NumElem;
    std::array<float, 3> g{d.GeneraAlzoOrtogonaleSezioneCE(trave, principale),
                           d.GeneraRollOrtogonaleSezioneCE(trave, principale), fine ? -trave.RotAsse : trave.RotAsse};
    // A secondary on the web's other side loads the same web: its shear
    // added, on the safe side even where the two are not in line.
    const TUdf_Dati_SelezElemento_Asta* opposta =
        altra > 0 && altra <= lista.Num && altra != sec ? &lista.Elem[altra] : nullptr;
    int32_t sorgente = -1;
    if (!PreparaFaccia(d, c, trave, principale, g, 3, opposta, sorgente))
        return false;
    const int32_t slot = c.Direzione;
    if (!Elabora_Unione_UdfCE(d, c.TipoUnione))
        return false;
    d.VettUnioni_AttivaUnione(c.TipoUnione, true, c.NumElem, slot, sorgente, pri1, pri2, {}, {sec, pri1}, {});
    const int32_t i = d.Nodo(c.NumElem).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(true, c.TipoUnione, i);
    d.FlagModifiche = true;
    // A lone primary beam ending at the node is lengthened to take the
    // secondary's end; the secondary is shortened to the primary's web.
    const auto& sel = d.Selez.Trv;
    if (d.Unione(i).NumAstePri == 1 && slot == 1)
        d.AssegnaConcio(sel.Elem[pri1].Num, c.NumElem,
                        -d.CalcolaConcioTrave(c.NumElem, sel.Elem[sec], sel.Elem[pri1], false));
    d.AssegnaConcio(sel.Elem[sec].Num, c.NumElem, d.CalcolaConcioTrave(c.NumElem, sel.Elem[pri1], sel.Elem[sec], true));
    d.AssegnaTaglioO(sel.Elem[sec].Num, c.NumElem, d.Uce.Alfa, false);
    d.AssegnaTaglioV(sel.Elem[sec].Num, c.NumElem, d.Uce.Alzo, true);
    return true;
}

bool Unione_UdfCE_04(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const int32_t corr = c.AstaPri1 == 0 ? c.AstaPri2 : c.AstaPri1;
    for (const int32_t p : {corr, c.AstaSec2})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    if (corr < 1 || corr > d.Selez.Trv.Num || d.Selez.Pil.Num < 1)
        return Rifiuta(d, kTraveSuColonna);
    if (c.Direzione < LU_Avanti || c.Direzione > LU_Sinistra)
        return Rifiuta(d, kLatoColonna);
    const auto& trave = d.Selez.Trv.Elem[corr];
    const auto& colonna = d.Selez.Pil.Elem[1];
    if (!ProfiliDoppioT(d, trave, colonna))
        return Rifiuta(d, kSaldaturaSoloDoppioT);
    if (!Dritta(trave))
        return Rifiuta(d, kAnimaVerticale);
    const bool ala = c.Direzione == LU_Avanti || c.Direzione == LU_Dietro;
    const bool fine = d.Asta(trave.Num).Nof == c.NumElem;
    const float pianta = TUdf_Dati::GeneraRollConPilastroSezioneCE(colonna, trave);
    std::array<float, 3> g{trave.Alzo, fine ? -pianta : pianta, fine ? -trave.RotAsse : trave.RotAsse};
    // A beam on the column's other side (the opposite side's): on the web
    // its shear as for 03, on a flange its moment in the web panel.
    const int32_t altra = c.AstaSec2;
    const TUdf_Dati_SelezElemento_Asta* opposta =
        altra > 0 && altra <= d.Selez.Trv.Num && altra != corr ? &d.Selez.Trv.Elem[altra] : nullptr;
    int32_t sorgente = -1;
    if (!PreparaFaccia(d, c, trave, colonna, g, ala ? 1 : 2, opposta, sorgente))
        return false;
    // The column's own actions, of the node's column whose web's root is
    // the most compressed.
    auto& u = d.Uce;
    const auto& cp = d.Tipo(colonna.Tip).Prof;
    const double hw = cp.H - 2 * cp.tf;
    const double A = 2 * cp.b * cp.tf + hw * cp.tw;
    const double I = (cp.b * cp.H * cp.H * cp.H - (cp.b - cp.tw) * hw * hw * hw) / 12;
    const double y = cp.H / 2 - cp.tf - cp.r;
    double piu = -1;
    for (int j = 1; j <= d.Selez.Pil.Num; ++j) {
        const auto& p = d.Selez.Pil.Elem[j];
        if (!(d.Tipo(p.Tip).Prof == cp))
            continue;
        const auto mn = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Min", p.Soll.n, false, p.AmpSoll);
        const auto mx = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Max", p.Soll.p, false, p.AmpSoll);
        double sg = 0;
        for (const auto* a : {&mn, &mx})
            sg = std::max(sg, A > 0 && I > 0 ? -a->SN * 10.0 / A + std::abs(a->Momento1) * 1e4 * y / I : 0.0);
        if (sg > piu)
            piu = sg, u.Min2 = mn, u.Max2 = mx;
    }
    if (!Elabora_Unione_UdfCE(d, c.TipoUnione))
        return false;
    const int32_t slot = c.Direzione;
    d.VettUnioni_AttivaUnione(c.TipoUnione, true, c.NumElem, slot, sorgente, 0, 0, {}, {corr}, {});
    const int32_t i = d.Nodo(c.NumElem).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(true, c.TipoUnione, i);
    d.FlagModifiche = true;
    const auto& sel = d.Selez;
    const int32_t m = sel.Trv.Elem[corr].Num;
    d.AssegnaConcio(m, c.NumElem, d.CalcolaConcioTrave(c.NumElem, sel.Pil.Elem[1], sel.Trv.Elem[corr], true));
    const float a = d.Uce.Alfa;
    d.AssegnaTaglioO(m, c.NumElem, d.Asta(m).Noi == c.NumElem ? a : -a, false);
    d.AssegnaTaglioV(m, c.NumElem, d.Uce.Alzo, true);
    return true;
}

namespace {

// Lapped purlins welded over their support (05: a lattice girder's top
// chord, 06: a beam): the purlin `arcareccio` at `arc` of the node's
// beams, a second in line at `arc2` (0 none), the support `appoggio`;
// registered in `c.Direzione` with the merged pair `fondi1`, `fondi2`.
bool SovrapposizioneSaldata(TUdf_Dati& d, const TCasoUnione& c, int32_t arc, int32_t arc2,
                            const TUdf_Dati_SelezElemento_Asta& appoggio, int32_t fondi1, int32_t fondi2,
                            int32_t app)
{
    const auto& lista = d.Selez.Trv;
    const auto& arcareccio = lista.Elem[arc];
    // The purlin over its support: a = its angle from the support's
    // normal, h the support's width along it, c the weld lines' offset.
    const float a = d.GeneraRollOrtogonaleSezioneCE(arcareccio, appoggio);
    const double ca = std::cos(a * std::numbers::pi / 180);
    const float h = static_cast<float>(d.Tipo(appoggio.Tip).B * 10 / ca);
    const float cc = static_cast<float>(std::sin(a * std::numbers::pi / 180) * d.Tipo(arcareccio.Tip).B * 10);
    // Bolted: the support's flange thickness rounded, the overlap plate as
    // wide as the purlin's flange.
    const bool bullonata = c.TipoUnione == UNI_UdfCE_07 || c.TipoUnione == UNI_UdfCE_08;
    const float e = static_cast<float>(std::lround(d.Tipo(appoggio.Tip).Prof.tf));
    int32_t sorgente = -1;
    d.AssegnaDatiDefault(c.TipoUnione, c.NumElemSorg, arcareccio, bullonata ? std::array<float, 3>{h, a, e}
                                                                           : std::array<float, 3>{h, h, cc},
                         sorgente);
    auto& u = d.Uce;
    u.NomeSezione = TUdf_Dati::GeneraNomeSezioneCE(arcareccio.Tip);
    u.Profilo = d.Tipo(arcareccio.Tip).Prof;
    u.ProfiloAppoggio = d.Tipo(appoggio.Tip).Prof;
    u.AlzoAsta = Normalizza(arcareccio.Alzo);
    if (sorgente == -1 && bullonata) {
        u.NonCopiato = 1;
        u.L = d.Tipo(arcareccio.Tip).Prof.b;
        u.Alfa = a, u.Sovrapposizione1 = h;
        u.Scostamento = static_cast<float>(std::sin(a * std::numbers::pi / 180) * u.L);
        u.Bullonatura = {1, 2, 0, 1};
        u.SpessoreAppoggio = static_cast<uint8_t>(e);
        u.ClasseBulloni = "8.8", u.DiametroBulloni = 12;
    } else if (sorgente == -1) {
        u.NonCopiato = 1;
        u.Alfa = a, u.Sovrapposizione1 = u.Sovrapposizione2 = h, u.Scostamento = cc;
        u.NumSaldature = 2;
    }
    if (bullonata)
        d.Calcola_Fazzoletto_e_ZonaNonForabile(c.NumElem, arcareccio, appoggio, u);
    try {
        u.Acciaio1 = d.Converti_Materiale_In_TAcciaio(d.Tipo(arcareccio.Tip).NumMat);
        u.Acciaio2 = d.Converti_Materiale_In_TAcciaio(d.Tipo(appoggio.Tip).NumMat);
    } catch (const vantor::EMovra& x) {
        return Rifiuta(d, x.what());
    }
    const auto azioni = [&](const TUdf_Dati_SelezElemento_Asta& v, TAzioniCE& mn, TAzioniCE& mx) {
        const bool fine = d.Asta(v.Num).Nof == c.NumElem;
        mn = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Min", v.Soll.n, fine, v.AmpSoll);
        mx = d.Converti_Sollecitazioni_In_UCE_TAzioniEsterne("Slu-Inv-Max", v.Soll.p, fine, v.AmpSoll);
    };
    azioni(arcareccio, u.Min1, u.Max1);
    u.Min2 = u.Max2 = {};
    // The second purlin's forces reach the same welds.
    if (arc2 > 0)
        azioni(lista.Elem[arc2], u.Min2, u.Max2);
    if (!Elabora_Unione_UdfCE(d, c.TipoUnione))
        return false;
    const int32_t slot = c.Direzione;
    // Both purlins are the joint's: the second listed after the first.
    d.VettUnioni_AttivaUnione(c.TipoUnione, true, c.NumElem, slot, sorgente, fondi1, fondi2, {}, {arc, arc2}, {});
    const int32_t i = d.Nodo(c.NumElem).VetUnioni[slot].Ind;
    d.AssegnaDatiUnioni(true, c.TipoUnione, i);
    d.FlagModifiche = true;
    const auto& sel = d.Selez;
    // A lone supporting beam ending at the node is lengthened under the purlin.
    if (app > 0 && d.Unione(i).NumAstePri == 1 && slot == 1)
        d.AssegnaConcio(sel.Trv.Elem[app].Num, c.NumElem,
                        -d.CalcolaConcioTrave(c.NumElem, sel.Trv.Elem[arc], sel.Trv.Elem[app], false));
    // A lone purlin reaches half the overlap beyond the node.
    if (arc2 == 0)
        d.AssegnaConcio(sel.Trv.Elem[arc].Num, c.NumElem, -std::max(u.Sovrapposizione1, u.Sovrapposizione2) / 20);
    // The plan cut: + when the bracing entry at the purlin's position
    // starts at the node, else - (no such entry: -).
    const auto taglio = [&](int32_t k) {
        const bool inizia = k <= sel.Ctv.Num && sel.Ctv.Elem[k].Num > 0 && d.Asta(sel.Ctv.Elem[k].Num).Noi == c.NumElem;
        d.AssegnaTaglioO(sel.Trv.Elem[k].Num, c.NumElem, inizia ? u.Alfa : -u.Alfa, false);
    };
    taglio(arc);
    if (arc2 > 0)
        taglio(arc2);
    return true;
}

} // namespace

bool Unione_UdfCE_05(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const int32_t arc = c.AstaPri1 == 0 ? c.AstaPri2 : c.AstaPri1;
    const int32_t arc2 = arc == c.AstaPri1 ? c.AstaPri2 : 0;
    for (const int32_t p : {arc, arc2})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    const auto& lista = d.Selez.Trv;
    if (arc < 1 || arc > lista.Num || arc2 > lista.Num || arc2 == arc)
        return Rifiuta(d, "Arcareccio sovrapposto alla travatura: serve l'arcareccio al nodo");
    // The top chord under the purlin: without one nothing is welded.
    const int32_t k = d.CercaAstaBrigliaSuperiore(arc);
    if (k < 1 || k > d.Selez.Ttr.Num)
        return Rifiuta(d, "Arcareccio sovrapposto alla travatura: nessun corrente superiore sotto l'arcareccio al nodo");
    return SovrapposizioneSaldata(d, c, arc, arc2, d.Selez.Ttr.Elem[k], arc, arc2, 0);
}

bool Unione_UdfCE_06(TUdf_Dati& d, const TCasoUnione& c)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const int32_t arc = c.AstaSec1 == 0 && c.AstaSec2 > 0 ? c.AstaSec2 : c.AstaSec1;
    const int32_t arc2 = arc == c.AstaSec1 ? c.AstaSec2 : 0;
    const int32_t app = c.AstaPri1 == 0 ? c.AstaPri2 : c.AstaPri1;
    const int32_t app2 = app == c.AstaPri1 ? c.AstaPri2 : 0;
    for (const int32_t p : {arc, arc2, app, app2})
        if (p < 0 || p > MaxSelez)
            vantor::LanciaRangeError(p, 0, MaxSelez);
    const auto& lista = d.Selez.Trv;
    if (arc < 1 || app < 1 || arc > lista.Num || app > lista.Num || arc2 > lista.Num || app2 > lista.Num ||
        arc == app || arc2 == app || arc2 == app2)
        return Rifiuta(d, "Arcareccio sovrapposto: servono l'arcareccio e la trave d'appoggio al nodo");
    return SovrapposizioneSaldata(d, c, arc, arc2, lista.Elem[app], app, app2, app);
}

bool Unione_UdfCE_07(TUdf_Dati& d, const TCasoUnione& c) { return Unione_UdfCE_05(d, c); }

bool Unione_UdfCE_08(TUdf_Dati& d, const TCasoUnione& c) { return Unione_UdfCE_06(d, c); }

bool CalcolaParticolareCE(TUdf_Dati& d, int32_t IndUnione)
{
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    const auto& u = d.Unione(IndUnione);
    const TEnumUnioni k = u.EnumUnione;
    d.EsitoCaso = {};
    d.NumElemCorr = u.NumNodo;
    d.Uce = LeggiRecordUce(vantor::At(d.UnioniUce, u.IndUnione).Dati);
    if (!Elabora_Unione_UdfCE(d, k))
        return false;
    d.AssegnaDatiUnioni(false, k, IndUnione);
    d.FlagModifiche = true;
    return true;
}

bool RiprogettaUnioneCE(const std::vector<uint8_t>& rec, TEnumUnioni k, TEsitoUnione& e, std::string& motivo)
{
    motivo.clear();
    TUdFCE u;
    try {
        u = LeggiRecordUce(rec);
    } catch (const vantor::EFileDanneggiato& x) {
        motivo = x.what();
        return false;
    }
    if (!ProgettaRecordCE(u, k, e)) {
        motivo = "l'unione salvata non risulta progettata" + (e.Motivo.empty() ? std::string() : ": " + e.Motivo);
        return false;
    }
    return true;
}

bool DocumentiUnioneCE(const std::vector<uint8_t>& rec, TEnumUnioni k, const std::filesystem::path& rtf,
                       const std::filesystem::path& disegno, std::vector<std::filesystem::path>& fogli,
                       std::string& motivo)
{
    fogli.clear();
    TEsitoUnione e;
    if (!RiprogettaUnioneCE(rec, k, e, motivo))
        return false;
    const bool conRelazione = !rtf.empty() || vantor::Rtf_DocumentoAperto();
    bool relazione = false;
    ProgettaRecordCE(LeggiRecordUce(rec), k, e, conRelazione ? &rtf : nullptr, &disegno, &fogli, &relazione);
    if (conRelazione && !relazione)
        motivo = "impossibile scrivere la relazione dell'unione";
    else if (!disegno.empty() && fogli.empty())
        motivo = "disegno non disponibile per questo tipo di unione";
    return motivo.empty();
}

} // namespace udf
