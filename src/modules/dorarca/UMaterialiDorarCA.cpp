/*
 * Walks the structural model once to find which materials are in use, then turns the result into
 * semicolon-separated tables. RilevaMaterialiUsati fills a set of flag vectors indexed directly by
 * material number. Each Tabella function pairs one vector with the material editor and returns a
 * header plus one row per flagged material, and ScriviTabelleMateriali chains the two steps and
 * saves the files. The vectors must be sized before the first mark, since a number beyond the end
 * is dropped silently. Table builders and the final writer both add to `omessi` what a table
 * leaves out or fills with a fixed code.
 */
#include "modules/dorarca/UMaterialiDorarCA.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "report/input/URelazione_Materiali.h"

namespace dorarca {

namespace {

using vantor2::TTipoMateriale;

// A number outside the material list (no material set, a damaged record)
// marks nothing.
void Segna(std::vector<bool>& v, int n)
{
    // The n >= 1 test comes first, so the cast to an unsigned size never meets a negative number.
    // With a vector of 11 entries, 1 to 10 are marked while 0, -3 and 11 are ignored.
    if (n >= 1 && static_cast<std::size_t>(n) < v.size())
        v[static_cast<std::size_t>(n)] = true;
}

// The bars' steel of a storey's preferences as the checks take it: a
// preference left unset is steel 1.
int AcciaioPiano(int piano, int campo)
{
    // The clamp keeps the storey index within 0..51, so storey 60 reads the preferences of 51.
    // `campo` is used as it comes, so callers must pass one of the prefs::piano indices.
    const int n = checkdata::PreferenzeVerifiche().Piano[std::clamp(piano, 0, 51)].b[campo];
    // A number above the end of the list also falls back to steel 1, so the caller gets a number
    // that Segna accepts.
    return n >= 1 && n <= vantor2::NumMaterialiPerTipo ? n : 1;
}

bool Esistente(const nubrel::TInputMovra& m)
{
    // Whatever is not Progetto counts as existing, so a further intervention type would take the
    // existing-building path without a change here.
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// TIPO: 1 a new material, 2 an existing building's known from tests.
int TipoMateriale(const vantor2::TEditorMaterialiDialog& ed, TTipoMateriale t, int n)
{
    return 1 + (ed.Esistente(t, n) ? 1 : 0);
}

} // namespace

// Entry 0 is kept so that a material number can be the index without an offset: n = 10 gives 11
// entries. A negative n still gives one entry, and since assign overwrites, a second call wipes
// earlier marks.
void DimensionaVettoreBooleano(std::vector<bool>& v, int n) { v.assign(static_cast<std::size_t>(std::max(0, n) + 1), false); }

// The strengthening mark is added to the group's mark and does not replace it: concrete 3 with
// `fond` and `rinforzo` both true sets entry 3 in MatClsRnfUsato and in MatClsFonUsato. Timber and
// FRP ignore both flags, and masonry ignores `rinforzo`.
void SegnaMaterialeUsato(TMaterialiUsatiDorarCA& u, int tipo, int n, bool fond, bool rinforzo)
{
    if (n < 1)
        return;
    switch (tipo) {
    case 0:
        if (rinforzo)
            Segna(u.MatClsRnfUsato, n);
        Segna(fond ? u.MatClsFonUsato : u.MatClsEleUsato, n);
        break;
    case 1:
        if (rinforzo)
            Segna(u.MatTonRnfUsato, n);
        Segna(fond ? u.MatTonFonUsato : u.MatTonEleUsato, n);
        break;
    case 2:
        if (rinforzo)
            Segna(u.MatAccRnfUsato, n);
        Segna(u.MatAccEleUsato, n);
        break;
    case 3: Segna(u.MatLegUsato, n); break;
    case 4: Segna(fond ? u.MatMurFonUsato : u.MatMurEleUsato, n); break;
    case 5: Segna(u.MatFibUsato, n); break;
    default: break;
    }
}

TMaterialiUsatiDorarCA RilevaMaterialiUsati(const nubrel::TInputMovra& m)
{
    TMaterialiUsatiDorarCA u;
    // All twelve vectors start out empty, and Segna would discard every number for one left out of
    // this list. A vector added to the struct has to be added here too.
    for (auto* v : {&u.MatClsEleUsato, &u.MatClsFonUsato, &u.MatClsRnfUsato, &u.MatTonEleUsato, &u.MatTonFonUsato,
                    &u.MatTonRnfUsato, &u.MatAccEleUsato, &u.MatAccRnfUsato, &u.MatLegUsato, &u.MatMurEleUsato,
                    &u.MatMurFonUsato, &u.MatFibUsato})
        DimensionaVettoreBooleano(*v, vantor2::NumMaterialiPerTipo);
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const bool esistente = Esistente(m);
    auto segnaCls = [&](int n, bool fond) { SegnaMaterialeUsato(u, 0, n, fond, false); };
    auto segnaTon = [&](int n, bool fond) { SegnaMaterialeUsato(u, 1, n, fond, false); };
    // A jacket's materials are the strengthening's and, as the member they
    // wrap, of its own group; a strengthening without materials of its own
    // (kind 12) marks nothing.
    auto segnaConsolidamento = [&](int tipo, bool fond) {
        // Strengthening types are numbered from 1 in the model but read from 0 here, hence the
        // `tipo - 1` below. The range test must precede that lookup, and it also turns away an
        // unused slot holding 0.
        const auto& ed = m.EditorConsolidamenti;
        if (tipo < 1 || tipo > ed.Conta())
            return;
        const auto& c = ed.Tipo(tipo - 1);
        if (c.Tipo == 12)
            return;
        // With the last argument true, each number goes to the strengthening's vector and to the
        // group chosen by `fond`. Bar steel 4 of a jacket on a foundation member sets entry 4 of
        // both MatTonRnfUsato and MatTonFonUsato.
        SegnaMaterialeUsato(u, 0, c.NumMatCls, fond, true);
        SegnaMaterialeUsato(u, 1, c.NumMatAcc, fond, true);
    };
    // A wall's strengthening by its kind: concrete jackets (1, and 5 with a
    // concrete) their concrete and bars, steel items (2, 6, 11, and 5
    // without a concrete) their steel; FRP wall types name no material.
    auto segnaConsolidamentoMuro = [&](int tipo) {
        const auto& ed = m.EditorConsolidamenti;
        if (tipo < 1 || tipo > ed.Conta())
            return;
        const auto& c = ed.Tipo(tipo - 1);
        // Kind 5 is decided by its concrete number. With NumMatCls 2 it marks a concrete and a bar
        // steel; with 0 it drops to the next branch, where NumMatAcc is taken as a structural
        // steel. The two numbers belong to different material families, so the order of these
        // tests matters.
        if (c.Tipo == 1 || (c.Tipo == 5 && c.NumMatCls > 0)) {
            // `fond` is fixed at false because the walls are counted with the elevation throughout
            // this walk.
            SegnaMaterialeUsato(u, 0, c.NumMatCls, false, true);
            SegnaMaterialeUsato(u, 1, c.NumMatAcc, false, true);
        } else if (c.Tipo == 2 || c.Tipo == 5 || c.Tipo == 6 || c.Tipo == 11) {
            // Segna is called directly because SegnaMaterialeUsato with kind 2 would also mark
            // MatAccEleUsato, and this steel belongs to the strengthening alone.
            Segna(u.MatAccRnfUsato, c.NumMatAcc);
        }
    };
    // A cross-laminated panel type: the timber of its first lamella.
    auto segnaPannello = [&](int tipo) {
        // Panel types are read with their own 1-based number, unlike the strengthening types
        // above, so no 1 is subtracted. The layer count is tested before lamella 1 is asked for.
        const auto& pannelli = m.TipiMuraturaArmata;
        if (tipo < 1 || tipo > pannelli.numTipi())
            return;
        const auto& pt = pannelli.get_tipo(tipo);
        if (pt.Tipo == 5 && pt.Get_Xlam_NumStrati() >= 1)
            Segna(u.MatLegUsato, pt.Get_Xlam_Lam_NumMat(1));
    };

    // Storey 0 and storey numPiani are both visited, while the elements of a storey count from 1.
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            // A member with no section type, or with a number past the list, is skipped before
            // Tipologia is called with it.
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            const auto& s = m.EditorTipologie.Tipologia(a.Sezione);
            // Skipping the whole member here also leaves out the strengthenings listed on its
            // section type, not just its material.
            if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Nessuna ||
                vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Vuota)
                continue;
            const bool fond = s.Fondazione;
            // Of these three kinds only masonry looks at `fond`; steel and timber have a single
            // vector for their members, so a foundation beam in steel is marked with the others.
            if (s.TipoMateriale == checkdata::MatAcciaio)
                Segna(u.MatAccEleUsato, s.NumMateriale);
            else if (s.TipoMateriale == checkdata::MatLegno)
                Segna(u.MatLegUsato, s.NumMateriale);
            else if (s.TipoMateriale == checkdata::MatMuratura)
                Segna(fond ? u.MatMurFonUsato : u.MatMurEleUsato, s.NumMateriale);
            if (s.TipoMateriale == 0) {
                segnaCls(s.NumMateriale, fond);
                // An existing building's members carry their own bars; a new
                // design's are those the checks take (the storey's
                // preferences, else the section type's steel).
                const int proprio = esistente ? checks::AcciaioFerriAstaCA(m, p, n) : 0;
                // A new design gets 0 above and so takes the else branch. An existing member for
                // which no own steel is found takes it as well, so it still marks the steels the
                // checks would use.
                if (proprio > 0) {
                    segnaTon(proprio, fond);
                } else {
                    // Longitudinal bars and stirrups can be of different steels, so both are
                    // marked: steels 1 and 2 set two entries, 1 and 1 set the same entry twice
                    // with no further effect.
                    const auto acc = checks::AcciaiSezioneCA(m, a.Sezione, p, !nubrel::AstaOrizzontale(a.TipoAsta));
                    segnaTon(acc.Barre, fond);
                    segnaTon(acc.Staffe, fond);
                }
            }
            // Slots 1 to 10 are the only ones read, whatever the count says: a NumConsolidamenti
            // of 12 still stops at 10. This runs for every material kind, since a jacket may wrap
            // a member that is not concrete.
            const int nc = std::min<int>(s.NumConsolidamenti, 10);
            for (int i = 1; i <= nc; ++i)
                segnaConsolidamento(s.Consolidamenti[i], fond);
        }

    for (int p = 0; p <= d.NumPiani; ++p) {
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            // The arguments are element then storey, the reverse of getAsta1(p, n) above; both are
            // integers, so a swap would compile.
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            // The strengthenings are read before the material is tested, because the `continue`
            // below would otherwise skip those of masonry and other non-concrete walls.
            for (int i = 1; i <= nubrel::TMur::MaxConsolidamenti; ++i)
                segnaConsolidamentoMuro(w.Consolidamenti[i].Tipo);
            // A masonry wall may also name a type in TipiMuraturaArmata; when that is a
            // cross-laminated panel, its timber is marked beside the masonry number.
            if (w.TipoMateriale == checkdata::MatMuratura) {
                Segna(u.MatMurEleUsato, w.NumMateriale);
                segnaPannello(w.TipoMuraturaArmata);
            }
            if (w.TipoMateriale != 0)
                continue;
            segnaCls(w.NumMateriale, false);
            // AcciaioPiano falls back to steel 1, so each concrete wall marks at least one bar
            // steel even on a storey with no preferences set.
            segnaTon(AcciaioPiano(p, prefs::piano::Par_CA_Oriz_Mat), false);
            segnaTon(AcciaioPiano(p, prefs::piano::Par_CA_Vert_Mat), false);
        }
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n) {
            const nubrel::TSol s = m.SolaiPlatee.getMaglia(n, p);
            // This has to come before the test below, since a plate with a panel type is one of
            // those that leave the loop there.
            segnaPannello(s.TipoMuraturaArmata);
            if (s.TipoMuraturaArmata > 0 || s.NumMateriale == 0 || s.TipoMateriale != 0)
                continue;
            // On storey 0 every concrete plate counts as foundation; higher up only typology 0
            // does. A plate of typology 2 is thus foundation on storey 0 and elevation on storey
            // 3.
            const bool fond = p == 0 || m.SolaiPlatee.getTipologiaPiastra(n, p) == 0;
            segnaCls(s.NumMateriale, fond);
            segnaTon(AcciaioPiano(p, prefs::piano::Pla_CA_Lon_Mat), fond);
            segnaTon(AcciaioPiano(p, prefs::piano::Pla_CA_Sta_Mat), fond);
        }
    }

    // Plinths are found by fixed line and storey, not from a list. The max keeps storey 0 in the
    // search even if NumPiani is negative, and the existence test must pass before getPlinto is
    // called.
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int s = 0; s <= std::max(0, d.NumPiani); ++s) {
            if (!m.Plinti.esisteElemento(f, s))
                continue;
            const int tipo = m.Plinti.getPlinto(f, s).Tipo;
            if (tipo < 1 || tipo > m.EditorTipologiePlinti.numTipi())
                continue;
            const auto& t = m.EditorTipologiePlinti.getTipo(tipo);
            // Several plinths of one type mark the same entries again, which is harmless because
            // the flags only record use and not quantity.
            segnaCls(t.NumMatCls, true);
            segnaTon(t.NumMatAcc, true);
        }

    // Floors: the concrete and lattice steel of the floor types the storeys'
    // floor loads name (timber floors, kind 3, have neither; kind 11 no
    // steel), as the report's materials paragraph lists them.
    report::PerMaterialiSolaiUsati(
        m, [&](int n) { segnaCls(n, false); }, [&](int n) { segnaTon(n, false); });

    // Strengthening records of members and nodes, which an assessment or a
    // pushover takes: steel jackets and straps are structural steel, sheets
    // and strips an FRP.
    if (esistente || d.Codici.TipoAnalisi == 2)
        report::PerMaterialiRinforziUsati(m, [&](bool acciaio, int n) { Segna(acciaio ? u.MatAccRnfUsato : u.MatFibUsato, n); });
    return u;
}

// Rows follow the material numbers upwards, and the ID column is that number, so bars or sections
// in other tables can refer to it. With no flag set the header line comes back alone.
std::vector<std::string> TabellaMaterialiCls(const vantor2::TEditorMaterialiDialog& ed, const std::vector<bool>& usati)
{
    std::vector<std::string> r{"ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT"};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        // The size is tested before the element is read, so a usage vector shorter than the
        // material list simply ends the rows early.
        if (static_cast<std::size_t>(n) >= usati.size() || !usati[static_cast<std::size_t>(n)])
            continue;
        const auto& c = ed.Cls(n);
        // The record has one partial factor and the table two, both derived from it: with GammaMc
        // 1.5, GAM_CC is 1.5 / 0.85, about 1.76, and GAM_CT is 1.5 / 0.8 = 1.875 before
        // formatting.
        const double g = c.GammaMc;
        // The class is the filing's "not classified" 0: the record keeps no
        // index of the filing's class list.
        r.push_back(FmtInt(n) + ";" + FmtInt(TipoMateriale(ed, TTipoMateriale::Cls, n)) + ";0;" +
                    Fmt2(DaNcm2ANmm2(c.Rck)) + ";" + Fmt2(DaNcm2ANmm2(c.Ec)) + ";" + Fmt2(g / 0.85) + ";" +
                    Fmt2(g / 0.8));
    }
    return r;
}

std::vector<std::string> TabellaMaterialiBarre(const vantor2::TEditorMaterialiDialog& ed,
                                               const std::vector<bool>& usati)
{
    std::vector<std::string> r{"ID;TIPO;CLASSE;FY;FT;FT/FY;AGT$1;ES;GAM_S"};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= usati.size() || !usati[static_cast<std::size_t>(n)])
            continue;
        const auto& a = ed.AcciaioArm(n);
        // No bar type in the record: the filing's class 0 with Agt 0.00. A
        // steel without fy has no ratio (0.00, not a division by zero).
        const double rapporto = a.fyk > 0 ? static_cast<double>(a.ftk) / a.fyk : 0.0;
        // The ratio is taken on the record's own values, where the unit cancels: fyk 4500 and ftk
        // 5400 daN/cm² give 1.20, while FY and FT are written as 450 and 540 N/mm².
        r.push_back(FmtInt(n) + ";" + FmtInt(TipoMateriale(ed, TTipoMateriale::AcciaioArmature, n)) + ";0;" +
                    Fmt2(DaNcm2ANmm2(a.fyk)) + ";" + Fmt2(DaNcm2ANmm2(a.ftk)) + ";" + Fmt2(rapporto) + ";" +
                    Fmt2(0.0) + ";" + Fmt2(DaNcm2ANmm2(a.Es)) + ";" + Fmt2(a.GammaS));
    }
    return r;
}

std::vector<std::string> TabellaMaterialiAcciaio(const vantor2::TEditorMaterialiDialog& ed,
                                                 const std::vector<bool>& usati)
{
    std::vector<std::string> r{"ID;TIPO;CLASSE;GRUPPO;FY;FT;ES;GAM_M0"};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= usati.size() || !usati[static_cast<std::size_t>(n)])
            continue;
        const auto& s = ed.Generico(TTipoMateriale::AcciaioCarpenteria, n);
        // Both fallbacks replace zero or negative values. This one must stay in daN/cm² like the
        // record, because the conversion below applies to it too: 2100000 is written as 210000
        // N/mm².
        const double E = s.E > 0 ? s.E : 2100000.0;
        const double g = s.Gamma > 0 ? s.Gamma : 1.05;
        r.push_back(FmtInt(n) + ";" + FmtInt(TipoMateriale(ed, TTipoMateriale::AcciaioCarpenteria, n)) + ";0;2;" +
                    Fmt2(DaNcm2ANmm2(s.fk)) + ";" + Fmt2(DaNcm2ANmm2(s.fk2)) + ";" + Fmt2(DaNcm2ANmm2(E)) + ";" +
                    Fmt2(g));
    }
    return r;
}

std::vector<std::string> TabellaMaterialiLegno(const vantor2::TEditorMaterialiDialog& ed,
                                               const std::vector<bool>& usati, int classeServizio,
                                               std::vector<std::string>& omessi)
{
    std::vector<std::string> r{"ID;TIPO;CLASSE;FM;FT,0;FT,90;FC,0;FC,90;FV0;E0;E90;G;W;GAM_L"};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= usati.size() || !usati[static_cast<std::size_t>(n)])
            continue;
        const auto& l = ed.Generico(TTipoMateriale::Legno, n);
        // Declared inside the loop so that no value of the previous timber can carry over into
        // this row.
        checkdata::TMaterialeLegnoVerifica v;
        try {
            // A timber that cannot be defined throws; it is then named in `omessi` and left out,
            // and the loop goes on with the next. The table can therefore have fewer rows than
            // flags set, down to the header alone.
            checkdata::DefinisciLegnoUnione(l, ed.ClassificazioneLegno(n), n, v);
        } catch (const vantor::EMovra& e) {
            omessi.push_back("F2_MAT_LEG_ELE: legno " + FmtInt(n) + ": " + e.what());
            continue;
        }
        // The profile is in N/mm² already.
        const auto& p = v.Profilo;
        // The CLASSE column carries the service class of the structure, so it is the same in every
        // row and says nothing of the timber's grade.
        std::string riga = FmtInt(n) + ";" + FmtInt(TipoMateriale(ed, TTipoMateriale::Legno, n)) + ";" +
                           FmtInt(classeServizio);
        // The order of these nine values is the column order from FM to G. Nothing checks it, so a
        // swap would put a value under the wrong heading.
        for (const double x : {p.fmk, p.ft0k, p.ft90k, p.fc0k, p.fc90k, p.fvk, p.E0mean, p.E90mean, p.Gmean})
            riga += ";" + Fmt2(x);
        // The weight comes from the material record and not from the profile, so unlike the
        // strengths it needs converting: 500 becomes 5.00.
        riga += ";" + Fmt2(DaNAkN(l.PesoSpecifico)) + ";" + Fmt2(v.GammaM);
        r.push_back(riga);
    }
    return r;
}

int CodiceMuraturaEsistenteDorarCA(int tipo)
{
    // The filing lists the masonries of the 2009 table: pietrame, conci
    // sbozzati, pietre a spacco, pietra tenera, blocchi squadrati, mattoni
    // pieni (1..6); the 2019 table split soft stone into irregular and
    // regular work, both the filing's one soft-stone masonry; semi-solid
    // bricks with cement mortar have no code.
    static constexpr int codici[] = {0, 1, 2, 3, 4, 4, 5, 6, 0};
    // Types 4 and 5 both give 4 and type 7 gives 6, while type 8 and any number outside the array
    // give 0. The lower bound is tested before the array is indexed.
    return tipo >= 0 && tipo < static_cast<int>(std::size(codici)) ? codici[tipo] : 0;
}

std::vector<std::string> TabellaMaterialiMuratura(const vantor2::TEditorMaterialiDialog& ed,
                                                  const std::vector<bool>& usati)
{
    std::vector<std::string> r{"ID;TIPO;ID_MAT;CLASSE$1;CAT$1;PM$1;F;FV0;E;G;W;GAM_MS;GAM_ME"};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= usati.size() || !usati[static_cast<std::size_t>(n)])
            continue;
        const auto& w = ed.Generico(TTipoMateriale::Muratura, n);
        const int tipoEsistente = ed.TaglioMuratura(n).TipoEsistente;
        // A masonry with an existing type is written as TIPO 2 whatever the editor's own flag
        // says; the flag decides only when no type is set.
        const int tipo = tipoEsistente > 0 ? 2 : TipoMateriale(ed, TTipoMateriale::Muratura, n);
        // CLASSE$1, CAT$1, PM$1 and GAM_MS are the same constants in every row, and only GAM_ME
        // takes the record's Gamma. An existing masonry of type 8 comes out as TIPO 2 with ID_MAT
        // 0.
        r.push_back(FmtInt(n) + ";" + FmtInt(tipo) + ";" + FmtInt(CodiceMuraturaEsistenteDorarCA(tipoEsistente)) +
                    ";1;2;2;" + Fmt2(DaNcm2ANmm2(w.fk)) + ";" + Fmt2(DaNcm2ANmm2(w.fk2)) + ";" +
                    Fmt2(DaNcm2ANmm2(w.E)) + ";" + Fmt2(DaNcm2ANmm2(w.G)) + ";" + Fmt2(DaNAkN(w.PesoSpecifico)) +
                    ";3.00;" + Fmt2(w.Gamma));
    }
    return r;
}

void ScriviTabelleMateriali(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                            std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    const TMaterialiUsatiDorarCA u = RilevaMaterialiUsati(modello);
    const auto& ed = modello.EditorMateriali;
    bool cls = false, barre = false;
    // `|=` on bool always evaluates its right side, where `||` would stop saving after the first
    // table that returned true. The flag remembers whether any of the three calls did.
    cls |= SalvaTabellaDorarCA(TabellaMaterialiCls(ed, u.MatClsEleUsato), cartella / "F2_MAT_CLS_ELE", log);
    cls |= SalvaTabellaDorarCA(TabellaMaterialiCls(ed, u.MatClsFonUsato), cartella / "F2_MAT_CLS_FON", log);
    cls |= SalvaTabellaDorarCA(TabellaMaterialiCls(ed, u.MatClsRnfUsato), cartella / "F2_MAT_CLS_RNF", log);
    barre |= SalvaTabellaDorarCA(TabellaMaterialiBarre(ed, u.MatTonEleUsato), cartella / "F2_MAT_BAR_ELE", log);
    barre |= SalvaTabellaDorarCA(TabellaMaterialiBarre(ed, u.MatTonFonUsato), cartella / "F2_MAT_BAR_FON", log);
    barre |= SalvaTabellaDorarCA(TabellaMaterialiBarre(ed, u.MatTonRnfUsato), cartella / "F2_MAT_BAR_RNF", log);
    // One note covers the whole family, and it is added only when at least one of its tables
    // reported true, so a structure without concrete gets no remark about concrete classes.
    if (cls)
        omessi.push_back("F2_MAT_CLS_*: CLASSE scritta 0 (classe del calcestruzzo non registrata nel materiale)");
    if (barre)
        omessi.push_back("F2_MAT_BAR_*: CLASSE 0 e AGT$1 0.00 (tipo di barra e allungamento Agt non registrati "
                         "nel materiale)");
    bool acc = false, mur = false;
    acc |= SalvaTabellaDorarCA(TabellaMaterialiAcciaio(ed, u.MatAccEleUsato), cartella / "F2_MAT_ACC_ELE", log);
    acc |= SalvaTabellaDorarCA(TabellaMaterialiAcciaio(ed, u.MatAccRnfUsato), cartella / "F2_MAT_ACC_RNF", log);
    const int classeServizio = modello.DatiGenModello.StrutturaDatiGenerali.Materiali.ClasseServizioLegno;
    // The result is not kept because timber has no family note: TabellaMaterialiLegno has already
    // put its own omissions in `omessi` by the time the save runs.
    SalvaTabellaDorarCA(TabellaMaterialiLegno(ed, u.MatLegUsato, classeServizio, omessi), cartella / "F2_MAT_LEG_ELE", log);
    mur |= SalvaTabellaDorarCA(TabellaMaterialiMuratura(ed, u.MatMurEleUsato), cartella / "F2_MAT_MUR_ELE", log);
    mur |= SalvaTabellaDorarCA(TabellaMaterialiMuratura(ed, u.MatMurFonUsato), cartella / "F2_MAT_MUR_FON", log);
    if (acc)
        omessi.push_back("F2_MAT_ACC_*: CLASSE 0 e GRUPPO 2 (grado dell'elenco e gruppo non registrati nel materiale)");
    if (mur)
        omessi.push_back("F2_MAT_MUR_*: ID_MAT 0 per le murature nuove (tipo non registrato nel materiale)");
}

} // namespace dorarca
