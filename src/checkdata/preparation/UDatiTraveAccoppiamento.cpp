/*
 * Collects from the model and the span record the input of the coupling-beam reinforcement design,
 * and builds the material texts for title blocks. The wall data go through the span:
 * ImpostaPareteEstremiTraveAccoppiamento computes and stores them in the span's coupling-beam
 * block, and PreparaDatiCampataPerArmature later reads them from there, so the first must run
 * before the second. The text functions check the material number before they look it up, and most
 * choose their wording by the design code of the model.
 */
#include "checkdata/preparation/UDatiTraveAccoppiamento.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Formato.h"

namespace checkdata {

namespace {

// Copies the bytes instead of casting the pointer, because a field inside a packed record may be
// unaligned for T. The caller must make sure that off plus the size of T stays inside the record.
template <class T>
T Valore(const uint8_t* p, std::size_t off)
{
    T v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

vantor::TNormativa CodiceNorma(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}

bool NormaEuropea(vantor::TNormativa n)
{
    return n == vantor::TNormativa::Eurocodici || n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
}

// Material numbers start at 1, so 0 is refused too. Callers run this before they use the number in
// a material look-up.
void ControllaMateriale(int n)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(n, 1, vantor2::NumMaterialiPerTipo);
}

// Index of a user action among the user actions (1..).
int IndiceAzioneUtente(int azione, const nubrel::TInputMovra& m)
{
    // User actions follow the fixed ones: with 5 fixed actions, action 6 has index 1 and action 5
    // gives 0, which is refused.
    const int i = azione - m.DatiGenModello.GetNumAzioniFisse(0);
    // The range reported is in action numbers, as the caller passed them, not in indices.
    if (i < 1 || i > nubrel::MaxAzioniUtente)
        vantor::LanciaRangeError(azione, m.DatiGenModello.GetNumAzioniFisse(0) + 1,
                                 m.DatiGenModello.GetNumAzioniFisse(0) + nubrel::MaxAzioniUtente);
    return i;
}

// Plan length of the concrete wall on `piano` that has `filo` at one end
// and its other end on the beam's line (within 1 cm), 0 when none.
float LunghezzaParetePerTrave(const nubrel::TInputMovra& m, int piano, int filo, const nubrel::TNodo& a,
                              const nubrel::TNodo& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double l = std::hypot(dx, dy);
    // Without a plan length the beam has no direction and the distance below would divide by zero.
    // The negated test also catches a NaN.
    if (!(l > 0))
        return 0;
    const int N = m.Muri.getNumElemsGlob();
    for (int gl = 1; gl <= N; ++gl) {
        int s = 0, n = 0;
        // s receives the storey of the wall, which the filter below compares with the requested
        // one.
        const nubrel::TMur w = m.Muri.getMuroGlob(gl, s, n);
        if (s != piano || (w.Filo1 != filo && w.Filo2 != filo) || w.TipoMateriale != 0 || w.TipoMuraturaArmata > 0)
            continue;
        // The wall's far end, whichever of its two ends is not on filo.
        const auto p = m.GestioneNodi.getNodo(piano, w.Filo1 == filo ? w.Filo2 : w.Filo1);
        // The cross product divided by the beam's length is the distance of p from the beam's line
        // in plan. For a beam from (0,0) to (300,0) and p at (-200,0.8) it is 240/300 = 0.8, so
        // the wall is in line. The length returned comes from the wall's own end coordinates, and
        // the first wall that fits in global order wins.
        if (std::fabs((p.X - a.X) * dy - (p.Y - a.Y) * dx) / l <= 1.0)
            return static_cast<float>(std::hypot(w.X2 - w.X1, w.Y2 - w.Y1));
    }
    return 0;
}

} // namespace

// Looks for walls at both ends on the beam's storey, then climbs the storeys above to settle
// UltimoPiano. A member number outside the model returns the defaults: no walls, and top storey
// true.
TPareteEstremiTraveAcc PareteEstremiTraveAccoppiamento(const nubrel::TInputMovra& m, int asta)
{
    TPareteEstremiTraveAcc r;
    if (asta < 1 || asta > m.GestioneAste.getNumElemsGlob())
        return r;
    const nubrel::TAstaMovra t = m.GestioneAste.getAstaGlob(asta);
    const auto a = m.GestioneNodi.getNodo(t.Piano1, t.Filo1), b = m.GestioneNodi.getNodo(t.Piano2, t.Filo2);
    // When the ends lie on different storeys, the higher number counts for the walls at both ends.
    const int piano = std::max(t.Piano1, t.Piano2);
    r.LungParSx = LunghezzaParetePerTrave(m, piano, t.Filo1, a, b);
    r.LungParDx = LunghezzaParetePerTrave(m, piano, t.Filo2, a, b);
    // A wall above on the end's line, past storeys where the column there
    // has no height.
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // Climbs until a storey decides. With the beam on storey 3, no wall and a column of zero
    // height on 4 and a wall on 5, the answer is true; a column with height on 4 would end the
    // search there with false. A beam on the last storey skips the loop and gets false.
    auto pareteSopra = [&](int filo) {
        for (int s = piano + 1; s <= np; ++s) {
            if (LunghezzaParetePerTrave(m, s, filo, a, b) > 0)
                return true;
            if (!m.Pilastri.eHZero(filo, s))
                return false;
        }
        return false;
    };
    // A wall above just one end still leaves the beam on the top storey.
    r.UltimoPiano = !(pareteSopra(t.Filo1) && pareteSopra(t.Filo2));
    return r;
}

// Stores the result under the same three block entries that PreparaDatiCampataPerArmature reads,
// so both functions must change together if an entry moves.
void ImpostaPareteEstremiTraveAccoppiamento(const nubrel::TInputMovra& m, int asta, TCampata& c)
{
    const TPareteEstremiTraveAcc p = PareteEstremiTraveAccoppiamento(m, asta);
    const auto t = c.Mat_CA.TraAccB();
    t.SetBool(TCampata_Mat_CA_Nor_TraAcc::UltimoPiano, p.UltimoPiano);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParSx, p.LungParSx);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParDx, p.LungParDx);
}

// Picks single fields out of the raw record by byte offset. The furthest read is the byte at 64,
// so p must point to at least 65 readable bytes; the caller below passes the full 68.
TDatiOutTraveAcc TDatiOutTraveAcc::Leggi(const uint8_t* p)
{
    TDatiOutTraveAcc d;
    d.Valore40 = Valore<float>(p, 40);
    d.Byte52 = {p[52], p[53], p[54]};
    d.Valore60 = Valore<float>(p, 60);
    d.Byte64 = p[64];
    d.Byte44 = p[44];
    // The order is 48, 28, 32 and not ascending; users of the array depend on these positions.
    d.Valori48_28_32 = {Valore<float>(p, 48), Valore<float>(p, 28), Valore<float>(p, 32)};
    return d;
}

// Fills out from four sources: the span's coupling-beam block, the section type, the first
// ultimate bending record and the storey preferences. A range error part way leaves out partly
// filled.
void PreparaDatiCampataPerArmature(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TCampata& c,
                                   bool lucePiena, TDatiTraveAccoppiamento& out)
{
    // The storey indexes pref.Piano further down, so it is checked before anything is written.
    if (c.Piano > 51)
        vantor::LanciaRangeError(c.Piano, 0, 51);
    const auto t = c.Mat_CA.TraAccB();
    out.UltimoPiano = t.B(TCampata_Mat_CA_Nor_TraAcc::UltimoPiano);
    out.LungParSx = t.Get<float>(TCampata_Mat_CA_Nor_TraAcc::LungParSx);
    out.LungParDx = t.Get<float>(TCampata_Mat_CA_Nor_TraAcc::LungParDx);
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(c.Tipologia);
    // A coupling beam is rectangular (the linear run refuses any other
    // shape): its width and depth are the rectangle's D1 and D2. The depth
    // was read from D6, which a rectangle leaves empty, so every beam of a
    // model reached its sheet 0 deep.
    out.ValoreSezione1 = s.D[1];
    out.ValoreSezione2 = s.D[2];
    // Takes half of each end's width off the span: with Luce 400, ConIn 30 and ConFi 50 the clear
    // length is 400 - 15 - 25 = 360, while lucePiena keeps 400.
    out.LuceNetta = lucePiena ? c.Luce : c.Luce - c.ConIn / 2 - c.ConFi / 2;
    const auto pf = c.Mat_CA.PreFle(0);
    out.ValoreForma = pf.Get<float>(TCampataPreFleSLU::SezCLS + 44);
    const std::size_t ex = TCampataPreFleSLU::SezioniEx;
    // The first section's bars as the span check keeps them (the layout of
    // checks::TArmInSezTrasv): bottom bars count at 22 and diameter at 26,
    // top bars at 23 and 27, skin bars' diameter at 60. Bytes 20 and 21
    // are the added bars' counts, 0 unless bars were added: read as the
    // top and bottom counts they gave the sheets of the model's coupling
    // beams no top or bottom bars.
    out.DisposizioneBarre = {pf.B(ex + 27), pf.B(ex + 26), pf.B(ex + 23), pf.B(ex + 22), pf.B(ex + 60)};
    // Bytes 4 and 9 of the storey's block are material numbers, for the longitudinal and the
    // transverse steel, and must be in range before the look-ups. Bytes 0 and 1 are passed on as
    // they are.
    const auto& blocco = pref.Piano[c.Piano].b;
    ControllaMateriale(blocco[4]);
    ControllaMateriale(blocco[9]);
    out.AcciaioLongitudinale = m.EditorMateriali.AcciaioArm(blocco[4]);
    out.AcciaioTrasversale = m.EditorMateriali.AcciaioArm(blocco[9]);
    // The concrete belongs to the section type, unlike the two steels, which follow the storey.
    ControllaMateriale(s.NumMateriale);
    out.Calcestruzzo = m.EditorMateriali.Cls(s.NumMateriale);
    out.Ni = c.Ni;
    out.Nf = c.Nf;
    out.QuotaIniziale = c.Pi.Z;
    out.Normativa = CodiceNorma(m);
    out.OpzionePiano1 = blocco[0];
    out.OpzionePiano2 = blocco[1];
    // The 68 here must agree with TDatiOutTraveAcc::Dimensione and with the offsets Leggi uses.
    out.Verifica = TDatiOutTraveAcc::Leggi(t.Sotto<68>(TCampata_Mat_CA_Nor_TraAcc::VerDatiOut).data());
    out.NomePiano = m.DatiGenModello.getNomePiano(c.Piano);
}

// Turns the action number into its stored category and leaves the mapping to the overload that
// takes a category.
uint8_t ConvertiTipoAzioneUtente(int azione, const nubrel::TInputMovra& m)
{
    const int i = IndiceAzioneUtente(azione, m);
    return ConvertiTipoAzioneUtente(m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi[i]);
}

uint8_t Converti_TDurataAzioneUtente_In_TIMB_DutataAz(int azione, const nubrel::TInputMovra& m)
{
    const int i = IndiceAzioneUtente(azione, m);
    const uint8_t d = m.DatiGenModello.StrutturaDatiGenerali.Azioni.DurataLegno[i];
    // The stored value is unsigned, so the upper bound is the whole check.
    if (d > 4)
        throw vantor::ESituazioneNonPrevista("Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto");
    return d;
}

void DescrizioneClasseCalcestruzzo(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    ControllaMateriale(n);
    testo = m.EditorMateriali.Cls(n).TipoDaNorm(CodiceNorma(m));
}

// The name is compared with the grade's Eurocodici and Norm0 names, whatever code the model uses,
// so changing the code does not turn a catalogue grade into a user one. An empty name also takes
// the class text.
void DescrizioneCalcestruzzo(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    ControllaMateriale(n);
    const auto& c = m.EditorMateriali.Cls(n);
    // A catalogue grade carries its grade's name; any other is the user's.
    if (!c.Nome.empty() && c.Nome != c.TipoDaNorm(vantor::TNormativa::Eurocodici) && c.Nome != c.TipoDaNorm(vantor::TNormativa::Norm0))
        testo = "Rck Utente" + vantor::Format(" fck %6.0f [daN/cmq]", {static_cast<double>(c.fck)});
    else
        DescrizioneClasseCalcestruzzo(m, n, testo);
}

// A user steel without a name goes on to the tables, like a catalogue one.
void DescrizioneTipoAcciaioArmatura(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    ControllaMateriale(n);
    const auto& a = m.EditorMateriali.AcciaioArm(n);
    // The user's own steel is named as the engineer named it.
    if (vantor2::AcciaioArmatureUtente(a) && !a.Nome.empty()) {
        testo = a.Nome;
        return;
    }
    const vantor::TNormativa codice = CodiceNorma(m);
    // Each table goes with its own grade function; an index from one must not be used in the
    // other. Norm2 belongs to this group, so NormaEuropea, which leaves it out, cannot replace the
    // test.
    if (codice == vantor::TNormativa::Norm2 || codice == vantor::TNormativa::Eurocodici || codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018)
        testo = vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(vantor2::GradoAcciaioArmatureNTC(a))];
    else
        testo = vantor2::DescrTipoAcciaioArmature[static_cast<std::size_t>(vantor2::GradoAcciaioArmature(a))];
}

// The strength is appended, so the name must be assigned first. The test for a user steel does not
// look at the name, so an unnamed one gets its fyk as well.
void DescrizioneAcciaioArmatura(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    DescrizioneTipoAcciaioArmatura(m, n, testo);
    const auto& a = m.EditorMateriali.AcciaioArm(n);
    if (vantor2::AcciaioArmatureUtente(a))
        testo += vantor::Format("  fyk %6.0f [daN/cmq]", {static_cast<double>(a.fyk)});
}

// Works like the reinforcement version but with another split of codes: Norm2 uses the older table
// here.
void DescrizioneTipoAcciaioCarpenteria(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    ControllaMateriale(n);
    const auto& g = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n);
    const int grado = GradoAcciaioCarpenteria(g);
    if (grado == vantor2::GradoAcciaioCarpenteriaUtente && !g.Nome.empty()) {
        testo = g.Nome;
        return;
    }
    const vantor::TNormativa codice = CodiceNorma(m);
    if (codice == vantor::TNormativa::Eurocodici || codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018) {
        const auto ec = vantor2::DescrTipoAcciaioCarpenterieEC(grado);
        testo = ec[0] + " " + ec[1];
    } else {
        testo = vantor2::DescrTipoAcciaioCarpenterie[static_cast<std::size_t>(grado)];
    }
}

// No strength is added for a user grade, in contrast to DescrizioneAcciaioArmatura.
void DescrizioneAcciaioCarpenteria(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    DescrizioneTipoAcciaioCarpenteria(m, n, testo);
}

void DescrizioneTipoLegno(const nubrel::TInputMovra& m, int n, std::string& testo)
{
    ControllaMateriale(n);
    // Cleared before the code is tested, so that a caller who reuses the string does not keep the
    // text of an earlier material. A number out of range has already raised an error by then,
    // under any code.
    testo.clear();
    if (!NormaEuropea(CodiceNorma(m)))
        return;
    // The class is derived from two entries stored under the same number, the material and its
    // timber classification.
    const auto c = ClasseLegnoDaMateriale(m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, n),
                                          m.EditorMateriali.ClassificazioneLegno(n));
    testo = DescrTipoLegno(c.Tipo) + " " + descrClasseLegno_SL(c.Tipo, c.Classe);
}

void DescrizioneLegno(const nubrel::TInputMovra& m, int n, std::string& testo) { DescrizioneTipoLegno(m, n, testo); }

} // namespace checkdata
