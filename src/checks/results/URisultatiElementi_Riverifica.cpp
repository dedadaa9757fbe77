// The re-check of one element from its result window: the family's checker
// of the check run on a copy of the record shown, written back only when
// the user confirms.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/results/URisultatiElementi_Xlam.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/walls/UVerificaPareteXlam.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

// The envelope the check run takes for the whole model.
uint8_t InviluppoBaseRiverifica(const nubrel::TInputMovra& m)
{
    // Comes out as 5 for a nonzero MetodoVerifica and 0 for zero. Each TRisorseVerifica built in
    // these re-checks takes its envelope from here, so a change to the mapping reaches them
    // together.
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0 ? 5 : 0;
}

// The record files of `base` for the time of one call (the program's own
// working name is put back after).
class TBaseRiverifica {
public:
    // Remembers the working name in force and switches only when it differs from `base`. The name
    // is state shared by the record files, so instances must nest: the last one made must be the
    // first one destroyed.
    explicit TBaseRiverifica(const std::filesystem::path& base) : vecchia_(checkdata::NomeFileTmp())
    {
        if (vecchia_ != base)
            checkdata::ImpostaNomeFileTmp(base);
    }
    ~TBaseRiverifica()
    {
        // Compares with the name in force now, not with the constructor's argument, so a name left
        // changed inside the scope is put back too. It runs on an exception as well, so a failed
        // check or save does not leave the program on another model's files.
        if (checkdata::NomeFileTmp() != vecchia_)
            checkdata::ImpostaNomeFileTmp(vecchia_);
    }
    TBaseRiverifica(const TBaseRiverifica&) = delete;
    TBaseRiverifica& operator=(const TBaseRiverifica&) = delete;

private:
    std::filesystem::path vecchia_;
};

// Common path of the re-checks that work on a whole record object: copy the record, point the
// working name at `base`, build the resources for one phase, call `verifica` on the copy and take
// over its outcome. `verifica` gets the record, the resources and the registry, and its result
// must have Esito, Messaggio and Motivo. The three pointers concern spans; columns, walls and
// footings leave them null.
template <class R, class F>
TRiverifica<R> RiverificaElemento(const nubrel::TInputMovra& m, const R& rec, const std::string& base,
                                  TTipoFaseVerifica fase, F verifica,
                                  std::vector<TRisorseVerifica::TSezioneFlessione>* sezioni = nullptr,
                                  const std::vector<TRisorseVerifica::TSezioneData>* date = nullptr,
                                  const TBarreLineaCampata* barre = nullptr)
{
    TRiverifica<R> out;
    // The checker writes into this copy. The record on show stays as it was until the caller takes
    // `out.Record` and saves it.
    out.Record = std::make_shared<R>(rec);
    // Declared before the resources, so it is destroyed after them: `base` is still the working
    // name while `r` is torn down.
    TBaseRiverifica b(base);
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), fase);
    r.ScritturaAlSalvataggio = true;
    // The resources borrow these pointers and do not own them. What they point to must live until
    // this call returns; `sezioni` is handed over as a non-const list, the other two are
    // read-only.
    r.SezioniCampata = sezioni;
    r.SezioniDateCampata = date;
    r.BarreCampata = barre;
    // A span designed again lays its bars as the run's design did.
    r.PosaFerriCampata = RicavaFerriSezioniDaTravata;
    const auto reg = TRegistroVerificatori::Predefinito();
    const auto e = verifica(*out.Record, r, reg);
    out.Esito = e.Esito;
    // An error message wins over the reason for an outcome. With Messaggio empty the window gets
    // Motivo, which may itself be empty.
    out.Messaggio = !e.Messaggio.empty() ? e.Messaggio : e.Motivo;
    return out;
}

// Writes `rec` over slot `indice` of a family's results file. The caller wraps it in
// RiscriviFamigliaRiverifica, which checks the family before and confirms it after. `famiglia` is
// only the word used in the messages.
template <class R>
void SalvaElementoRisultati(checkdata::TFileRisultati& file, const std::filesystem::path& base, int64_t indice,
                            R& rec, const char* famiglia)
{
    // Tested before the working name changes and before the file is opened here: an open file
    // means another user is in the middle of it, and this save would cut across that work.
    if (file.Aperto())
        throw vantor::EMovra(std::string("Archivio delle ") + famiglia +
                             " in uso da una verifica in corso: riprovare al termine.");
    TBaseRiverifica b(base);
    {
        // Opened only to read the count. The inner block closes this scope before FileWrite runs,
        // so the write does not happen inside this opening. The index is 0-based while the message
        // counts from one: index 4 is reported as element 5.
        checkdata::TAperturaAutomatica a(file);
        if (indice < 0 || indice >= file.Conteggio())
            throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati delle " +
                                 famiglia + ": risultato non salvato.");
    }
    rec.FileWrite(indice);
}

// A save from a result window rewrites one family's record: the family is
// checked first (a save never makes a file of another model, or a damaged
// one, valid) and stamped again with what the save left.
template <class F>
void RiscriviFamigliaRiverifica(const std::filesystem::path& base, checkdata::TFamigliaRecord famiglia, F scrivi)
{
    // The order matters. This object is made first and holds the family's state from before the
    // write; that state is judged, then `scrivi` runs, then Conferma. If the judgement or `scrivi`
    // throws, Conferma is not reached and the changed family is not confirmed.
    checkdata::TRiscritturaRecord r(base, {famiglia}, nullptr);
    if (const std::string m = checkdata::MessaggioControlloRecord(famiglia, r.Prima().front()); !m.empty())
        throw vantor::EMovra(m + ". Risultato non salvato.");
    scrivi();
    r.Conferma();
}

void ControllaDiametroModificato(int d, const std::string& cosa)
{
    // Whole millimetres, both ends included: 6 and 40 pass, 5 and 41 throw. The callers run this
    // before touching their record.
    if (d < 6 || d > 40)
        throw vantor::EMovra("Diametro " + cosa + " di " + std::to_string(d) +
                             " mm fuori dai limiti 6-40 mm: armature non modificate.");
}

void ControllaNumeroModificato(int n, int minimo, const std::string& cosa)
{
    // `minimo` depends on the member: 0 for the intermediate bars of a column side, which may have
    // none, and 2 for each face of a span. The upper end of 40 is common to both.
    if (n < minimo || n > 40)
        throw vantor::EMovra("Numero di barre " + cosa + " (" + std::to_string(n) + ") fuori dai limiti " +
                             std::to_string(minimo) + "-40: armature non modificate.");
}

// The bars of an edited section keep a clear distance of at least the
// larger bar and 2 cm (EN 1992-1-1 8.2(2)).
void ControllaInterferriModificati(const quarnet::TSezioneNew& sez)
{
    // Takes each pair of bars once, since j starts after i. A section with no bar or a single one
    // passes.
    for (std::size_t i = 0; i < sez.Ferri.size(); ++i)
        for (std::size_t j = i + 1; j < sez.Ferri.size(); ++j) {
            const auto& f = sez.Ferri[i];
            const auto& g = sez.Ferri[j];
            // Positions are in cm and diameters in mm, so the sum of the two diameters over 20 is
            // the sum of the radii in cm. Two 20 mm bars with axes 5 cm apart leave 5 - 40/20 = 3
            // cm clear, against a minimum of 2 cm.
            const double luce = std::hypot(double(f.X) - g.X, double(f.Y) - g.Y) - (f.DiamNom + g.DiamNom) / 20.0;
            const double minimo = std::max({f.DiamNom / 10.0, g.DiamNom / 10.0, 2.0});
            // The 1e-4 cm margin lets through a layout that sits exactly on the minimum but falls
            // just under it by rounding of the stored coordinates. The message multiplies by 10 to
            // give millimetres: 1.5 cm reads as 15 mm.
            if (luce < minimo - 1e-4)
                throw vantor::EMovra("Le barre non entrano nella sezione: distanza netta di " +
                                     std::to_string(static_cast<int>(std::lround(luce * 10))) + " mm, minimo " +
                                     std::to_string(static_cast<int>(std::lround(minimo * 10))) +
                                     " mm. Armature non modificate.");
        }
}

} // namespace

// Gives the module's input for a wall without running a check: the same base name, envelope and
// phase as RiverificaParete, but the record is const and only `in` is filled.
checkdata::TXelpa_Verifiche_Input InputModuloXlamParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                         const std::string& base)
{
    TBaseRiverifica b(base);
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), TTipoFaseVerifica::FaseVerPareti);
    checkdata::TXelpa_Verifiche_Input in;
    InputModuloParetiXlam(p, r, in);
    return in;
}

checkdata::TXelpa_Verifiche_Input InputModuloXlamPlatea(const nubrel::TInputMovra& m, const TPlateaRisultati& p,
                                                         const std::string& base)
{
    // The window's raft holds its record by pointer, which is null when it was not read; the test
    // must come before the dereference below.
    if (!p.Record)
        throw vantor::EMovra("Piastra non letta dai risultati");
    TBaseRiverifica b(base);
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), TTipoFaseVerifica::FaseVerPlatee);
    checkdata::TXelpa_Verifiche_Input in;
    InputModuloPlateeXlam(*p.Record, r, in);
    return in;
}

TRiverifica<checkdata::TColonna> RiverificaColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                    const std::string& base)
{
    // The lambda adapts VerificaColonna to the shared path. No section lists or bars are passed,
    // so those resources stay null.
    return RiverificaElemento(m, c, base, TTipoFaseVerifica::FaseVerColonne,
                              [](checkdata::TColonna& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaColonna(r, ris, reg);
                              });
}

TRiverifica<checkdata::TCampata> RiverificaCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                    const std::string& base)
{
    // A caller that does not want the sections' bending figures still goes through the same path;
    // the list is filled here and dropped on return.
    std::vector<TRisorseVerifica::TSezioneFlessione> sezioni;
    return RiverificaCampataSezioni(m, c, base, sezioni);
}

TRiverifica<checkdata::TCampata> RiverificaCampataSezioni(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                           const std::string& base,
                                                           std::vector<TRisorseVerifica::TSezioneFlessione>& sezioni,
                                                           const std::vector<TRisorseVerifica::TSezioneData>* date,
                                                           const TBarreLineaCampata* barre)
{
    // Emptied before the check, so that after an exception or a reused vector the caller does not
    // find sections of an earlier run.
    sezioni.clear();
    // The phase follows the section shape: a span whose shape is Fondazione is checked as a
    // foundation span, any other as an elevation span. The same checker is called in both cases
    // and learns which one it is from the resources.
    return RiverificaElemento(m, c, base,
                              vantor2::FormaTipologia(c.Forma) == vantor2::TFormaTipologia::Fondazione ? TTipoFaseVerifica::FaseVerCampateFond
                                              : TTipoFaseVerifica::FaseVerCampateElev,
                              [](checkdata::TCampata& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaCampata(r, ris, reg);
                              },
                              &sezioni, date, barre);
}

TRiverifica<checkdata::TParete> RiverificaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                  const std::string& base)
{
    // A storey of a pile with uniform bars: as the run's pile pass left it.
    return RiverificaElemento(m, p, base, TTipoFaseVerifica::FaseVerPareti,
                              [&m](checkdata::TParete& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  // The storey is checked by itself first; the pile pass then
                                  // works on the checked record and on its outcome `e`, so it
                                  // cannot come before. What is returned is `e` as it stands after
                                  // both.
                                  auto e = VerificaParete(r, ris, reg);
                                  UniformaPianoPilaRiverifica(m, r, ris, reg, e);
                                  return e;
                              });
}

// Reads the bars back as the user edits them. ImpostaArmaturaColonnaCA is the inverse, so a change
// to the meaning of a field must be made in both.
TArmaturaPilastro ArmaturaColonnaCA(const checkdata::TColonna& c)
{
    const auto pf = c.Mat_CA.PreFle(0);
    // The bars of a column stand in three consecutive entries of 96 bytes from SezioniEx on; + 96
    // picks the second. ImpostaArmaturaColonnaCA writes the same bars into all three.
    const auto s = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
    // A record with no corner bars or a zero diameter holds no design to edit, so it is refused
    // instead of giving a window full of zeros.
    if (!(s.NumFerriA1 > 0 && s.DiamA1 > 0))
        throw vantor::EMovra("Armature della colonna non registrate: eseguire le verifiche");
    TArmaturaPilastro a;
    a.DiamSpigoli = s.DiamA1;
    a.NumLato1 = s.NumFerriContInf;
    a.DiamLato1 = s.DiamCont;
    // The record counts the bars of both sides parallel to y together, the editor those of one
    // side: 6 in the record is 3 a side here, and the setter doubles it again.
    a.NumLato2 = s.NumFerriCD / 2;
    a.DiamLato2 = s.DiamLaterali;
    a.BracciIntermedi1 = s.BracciX;
    a.BracciIntermedi2 = s.BracciY;
    return a;
}

// Validates the numbers, writes them into a copy, lays the section from that copy and only then
// replaces `c`. Any exception on the way leaves the caller's column unchanged.
void ImpostaArmaturaColonnaCA(const nubrel::TInputMovra& m, checkdata::TColonna& c, const TArmaturaPilastro& a)
{
    ControllaDiametroModificato(a.DiamSpigoli, "delle barre d'angolo");
    ControllaNumeroModificato(a.NumLato1, 0, "dei lati paralleli a x");
    ControllaNumeroModificato(a.NumLato2, 0, "dei lati paralleli a y");
    // The diameter of a side matters only when the side has intermediate bars; with none, whatever
    // the window holds there is ignored.
    if (a.NumLato1 > 0)
        ControllaDiametroModificato(a.DiamLato1, "delle barre dei lati paralleli a x");
    if (a.NumLato2 > 0)
        ControllaDiametroModificato(a.DiamLato2, "delle barre dei lati paralleli a y");
    checkdata::TColonna prova = c;
    auto pf = prova.Mat_CA.PreFle(0);
    for (std::size_t k = 0; k < 3; ++k) {
        uint8_t* p = pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k;
        // Read, changed and written back as a whole, so the fields not set here keep what the
        // record had. The stirrup legs BracciX and BracciY are among them: edits to
        // BracciIntermedi1 and BracciIntermedi2 are not taken over by this function.
        auto s = TArmInSezTrasv::Leggi(p);
        s.NumFerriA1 = 4; // a tee's or a cross's counted below, once laid
        s.DiamA1 = a.DiamSpigoli;
        s.NumFerriContInf = s.NumFerriContSup = a.NumLato1;
        // A side without intermediate bars takes the corner diameter, so that no diameter of a
        // former layout stays in the record beside a count of zero.
        s.DiamCont = a.NumLato1 > 0 ? a.DiamLato1 : a.DiamSpigoli;
        s.NumFerriCD = 2 * a.NumLato2;
        s.DiamLaterali = a.NumLato2 > 0 ? a.DiamLato2 : a.DiamSpigoli;
        s.Scrivi(p);
    }
    // The bars laid as the check lays them must keep their clear distance.
    const auto posata = SezioneColonnaCAVerificata(m, prova, 1).Sezione;
    // Needs the section as laid, because the clear distance depends on cover and positions and not
    // on the counts alone. Entry 1 is enough: the three entries have just received the same bars.
    ControllaInterferriModificati(posata);
    // A tee, double tee, angle or cross holds a corner bar at every corner
    // of its polygon of the bar axes and at every bend of an arm's tie: the
    // record counts them as the design does.
    using vantor2::TFormaTipologia;
    // Shapes not listed keep the four corner bars written above. The count for the others comes
    // after the laying because it is read from the laid section.
    switch (vantor2::FormaTipologia(prova.Forma)) {
    case TFormaTipologia::aT:
    case TFormaTipologia::DoppioT:
    case TFormaTipologia::aL:
    case TFormaTipologia::Fondazione:
    case TFormaTipologia::aCroce: {
        // Two bounding boxes, of the outline (x0 to y1) and of the bar centres (fx0 to fy1),
        // started at opposite extremes so that the first point replaces them.
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, fx0 = 1e30f, fx1 = -1e30f, fy0 = 1e30f, fy1 = -1e30f;
        if (posata.Poligoni.empty() || posata.Ferri.empty())
            break;
        for (const auto& q : posata.Poligoni[0].Vertici)
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        for (const auto& f : posata.Ferri)
            fx0 = std::min(fx0, f.X), fx1 = std::max(fx1, f.X), fy0 = std::min(fy0, f.Y), fy1 = std::max(fy1, f.Y);
        vantor::TVetPointS assi;
        // The second argument is the smallest gap between the two boxes, thus the distance of the
        // bar axes from the edge. An outline from -20 to 20 cm with bars from -16 to 16 gives 4
        // cm. If no axis polygon can be made, the count of 4 stays and the edit still goes
        // through.
        if (!quarnet::PoligonoAssiBarrePil(posata, std::min({fx0 - x0, x1 - fx1, fy0 - y0, y1 - fy1}), assi))
            break;
        // The record's count is one byte. The minimum with 255 is taken before the cast, as a
        // larger count would otherwise wrap: 300 would be stored as 44.
        const auto spigoli = static_cast<uint8_t>(std::min<std::size_t>(quarnet::TrattiAssiBarrePil(assi).size(), 255));
        for (std::size_t k = 0; k < 3; ++k) {
            uint8_t* p = pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k;
            auto s = TArmInSezTrasv::Leggi(p);
            s.NumFerriA1 = spigoli;
            s.Scrivi(p);
        }
        break;
    }
    default: break;
    }
    c = prova;
}

TFerriFacceSezione FerriSezioneCampataCA(const checkdata::TCampata& c, int k)
{
    // Both must exist: the bars themselves and their place in the span's table.
    // ImpostaFerriSezioneCampataCA needs that place to write them back, so a section shown for
    // editing here is one it can locate.
    const auto f = FerriFacceEntrataCampata(c, k);
    if (!f || !PosizioneEntrataCampata(c, k))
        throw vantor::EMovra("Armature della sezione non registrate: eseguire le verifiche");
    return *f;
}

void ImpostaFerriSezioneCampataCA(const nubrel::TInputMovra& m, checkdata::TCampata& c, int k,
                                  const TFerriFacceSezione& f)
{
    ControllaNumeroModificato(f.NumInf, 2, "inferiori");
    ControllaNumeroModificato(f.NumSup, 2, "superiori");
    ControllaDiametroModificato(f.DiamInf, "delle barre inferiori");
    ControllaDiametroModificato(f.DiamSup, "delle barre superiori");
    // `pos` is the pair of indices of entry k in the table of face bars: outer list, then element
    // within it. Both are held against the table's real sizes before use, as the record may hold
    // fewer sections than the entry asks for.
    const auto pos = PosizioneEntrataCampata(c, k);
    auto tab = LeggiFerriFacceCampata(c);
    if (!pos || pos->first >= static_cast<int>(tab.size()) ||
        pos->second >= static_cast<int>(tab[static_cast<std::size_t>(pos->first)].size()))
        throw vantor::EMovra("Armature della sezione non registrate: eseguire le verifiche");
    auto& s = tab[static_cast<std::size_t>(pos->first)][static_cast<std::size_t>(pos->second)];
    s.NumInf = f.NumInf;
    s.DiamInf = f.DiamInf;
    s.NumSup = f.NumSup;
    s.DiamSup = f.DiamSup;
    // The areas are kept beside number and diameter, so they are worked out again here; otherwise
    // the table would carry the new bars with the steel area of the old ones.
    s.AreaInf = AreaFerriFaccia(f.NumInf, f.DiamInf);
    s.AreaSup = AreaFerriFaccia(f.NumSup, f.DiamSup);
    // Edited, every section's bars are the user's: the check run checks
    // them where they lie and designs nothing.
    for (auto& e : tab)
        for (auto& x : e)
            x.Origine = TOrigineFerriFacce::Date;
    checkdata::TCampata prova = c;
    AggiornaFerriFacceCampata(prova, tab);
    // Run on the copy after the table is stored in it, since the section is rebuilt from the
    // record. Only entry k is laid and tested, the one whose bars have changed; a throw leaves `c`
    // as it was.
    ControllaInterferriModificati(SezioneCampataCAVerificata(m, prova, k).Sezione);
    c = prova;
}

void SalvaColonnaRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TColonna& c)
{
    // Column, span, wall and joint saves share this shape: the family's guard outside, the single
    // record's write inside. The family and the file must name the same records, or one would be
    // stamped while another is rewritten.
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Pilastri, [&] {
        SalvaElementoRisultati(checkdata::FileColonne(), base, indice, c, "colonne");
    });
    // Comes after the record is in place; when the save throws, this line is not reached.
    ScriviMomentiMinimiTrattenuti(c);
}

void SalvaCampataRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TCampata& c)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Travi, [&] {
        SalvaElementoRisultati(checkdata::FileCampate(), base, indice, c, "travi");
    });
}

} // namespace checks

namespace checks {

void SalvaPareteRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TParete& p)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Pareti, [&] {
        SalvaElementoRisultati(checkdata::FilePareti(), base, indice, p, "pareti");
    });
}

} // namespace checks

namespace checks {

TRiverifica<TPlintoRisultati> RiverificaPlinto(const nubrel::TInputMovra& m, const TPlintoRisultati& p,
                                               const std::string& base)
{
    // The checker reads the bytes at fixed offsets, so a record of any other length is refused
    // before the copy is made.
    if (p.Record.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di lunghezza errata: verifica non eseguita.");
    return RiverificaElemento(m, p, base, TTipoFaseVerifica::FaseVerPlinti,
                              [](TPlintoRisultati& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaRecord(TFamigliaVerifica::Plinti, r.Record, checkdata::plinto::Esito,
                                                        ris, reg);
                              });
}

void SalvaPlintoRisultati(const std::filesystem::path& base, int64_t indice, const TPlintoRisultati& p)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Plinti, [&] {
        const std::filesystem::path file(base.string() + ".Plinti");
        const auto dim = static_cast<int64_t>(checkdata::plinto::Dimensione);
        // The write below takes its length from the record itself, so this test also keeps a
        // longer one from running over the next footing.
        if (p.Record.size() != checkdata::plinto::Dimensione)
            throw vantor::EMovra("Record del plinto di lunghezza errata: risultato non salvato.");
        std::error_code ec;
        const auto lung = std::filesystem::file_size(file, ec);
        // The whole slot must lie inside the file. With records of 100 bytes and a file of 300,
        // index 2 ends at 300 and is accepted, index 3 would end at 400 and is refused, so a save
        // cannot lengthen the file.
        if (ec || indice < 0 || (indice + 1) * dim > static_cast<int64_t>(lung))
            throw vantor::EMovra("Elemento " + std::to_string(indice + 1) +
                                 " assente dai risultati dei plinti: risultato non salvato.");
        vantor::TFlussoFile f(file, vantor::TFlussoFile::Modo::LeggiScrivi);
        f.Posiziona(indice * dim);
        f.ScriviBytes(p.Record.data(), p.Record.size());
        // Written now: the stream's destructor could not say it failed.
        f.Svuota();
    });
}

} // namespace checks

// ---------------------------------------------------------------------------
// Floor strips, balconies, rafts, joints and infills.

namespace checks {

namespace {

namespace fs = std::filesystem;

// The outcome byte of the strip and balcony records, where the run reads it.
constexpr std::size_t OffEsitoStrisciaRiv = 16963, OffEsitoBalconeRiv = 671;

// A working name of its own in a directory of its own while this lives,
// removed after: the checkers of strips, balconies and rafts append their
// figures to the family's shared results file, which a re-check not yet
// confirmed must leave as it is.
class TBaseProvvisoriaRiverifica {
public:
    // The working name changes only as the last step. If the directory cannot be made, the
    // constructor throws with the old name still in force, which matters because the destructor
    // does not run then.
    TBaseProvvisoriaRiverifica() : vecchia_(checkdata::NomeFileTmp())
    {
        // Process id and counter together keep apart the directories of several program instances
        // and of several re-checks in one instance.
        static std::atomic<int> contatore{0};
        std::error_code ec;
        dir_ = fs::temp_directory_path(ec);
        if (ec)
            dir_ = fs::current_path();
        dir_ /= "movra-riverifica-" + std::to_string(::getpid()) + "-" + std::to_string(contatore++);
        // A process id can come round again, so a directory of the same name may be left from an
        // earlier run; its files would give this check figures it did not make.
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_, ec);
        if (ec)
            throw vantor::EMovra("Cartella temporanea della verifica non creata (" + dir_.string() +
                                 "): verifica non eseguita.");
        checkdata::ImpostaNomeFileTmp(dir_ / "riverifica");
    }
    ~TBaseProvvisoriaRiverifica()
    {
        // The name goes back first, so the working name does not point into the directory while it
        // is being deleted. The deletion uses an error code because a destructor must not throw.
        checkdata::ImpostaNomeFileTmp(vecchia_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TBaseProvvisoriaRiverifica(const TBaseProvvisoriaRiverifica&) = delete;
    TBaseProvvisoriaRiverifica& operator=(const TBaseProvvisoriaRiverifica&) = delete;

private:
    fs::path vecchia_;
    fs::path dir_;
};

// The run's checker of a family of fixed-size records on `rec`, its
// deferred work (the appending of its figures) done at once under the
// working name in force.
TRisultatoElemento VerificaRecordRiverifica(const nubrel::TInputMovra& m, const std::string& base,
                                            TTipoFaseVerifica fase, TFamigliaVerifica fam, std::vector<uint8_t>& rec,
                                            std::size_t offEsito)
{
    // The calculation is read by the real `base` even when the working name is a scratch one:
    // input comes from the model's files, while appended figures go where the working name points.
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), fase);
    auto e = VerificaRecord(fam, rec, offEsito, r, TRegistroVerificatori::Predefinito());
    if (e.InOrdine)
        e.InOrdine();
    return e;
}

// Record to bytes and, with RecordDaByteRiverifica, back again. The generic checker works on raw
// bytes, while fields such as IndStream are easier to set on the typed record.
template <class S>
std::vector<uint8_t> ByteRecordRiverifica(const S& s)
{
    const auto img = vantor2::ImmagineDi(s);
    return std::vector<uint8_t>(img.data(), img.data() + S::Dimensione);
}

template <class S>
std::shared_ptr<S> RecordDaByteRiverifica(const std::vector<uint8_t>& b)
{
    // Copies exactly S::Dimensione bytes, so `b` must hold at least that many; the callers pass
    // buffers made by ByteRecordRiverifica for the same type.
    vantor::TImmagineByte<S::Dimensione> img;
    std::memcpy(img.data(), b.data(), S::Dimensione);
    return std::make_shared<S>(vantor2::DaImmagine<S>(img));
}

template <class R>
void EsitoRiverifica(TRiverifica<R>& out, const TRisultatoElemento& e)
{
    out.Esito = e.Esito;
    out.Messaggio = !e.Messaggio.empty() ? e.Messaggio : e.Motivo;
}

// Record `indice` of a file of `dim`-byte records written in place; the
// file keeps its length. Italian error, nothing written, when the slot is
// not there.
void ControllaRecordFissoRiverifica(const fs::path& file, std::size_t dim, int64_t indice, const std::string& famiglia)
{
    std::error_code ec;
    const auto lung = fs::file_size(file, ec);
    // The order of the tests counts: a failed size query or a negative index stops before the
    // unsigned arithmetic. The remainder test refuses a file that is not a whole number of
    // records: 250 bytes with records of 100 is rejected for any index.
    if (ec || indice < 0 || lung % dim != 0 || static_cast<uint64_t>(indice + 1) * dim > lung)
        throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati " + famiglia +
                             ": risultato non salvato.");
}

void ScriviRecordFissoRiverifica(const fs::path& file, std::size_t dim, int64_t indice, const uint8_t* dati,
                                 const std::string& famiglia)
{
    ControllaRecordFissoRiverifica(file, dim, indice, famiglia);
    vantor::TFlussoFile f(file, vantor::TFlussoFile::Modo::LeggiScrivi);
    f.Posiziona(indice * static_cast<int64_t>(dim));
    f.ScriviBytes(dati, dim);
    // Flushed here so that a failed write is known before the calling save confirms its family.
    f.Svuota();
}

// A re-checked record whose check ended in an error has no figures to keep.
void RichiediRisultatiRiverifica(bool controllato, bool risultati)
{
    // `controllato` says that the record claims an outcome with figures behind it, `risultati`
    // that the figures are at hand. An unchecked record may be saved without any; a checked one
    // may not.
    if (controllato && !risultati)
        throw vantor::EMovra("La nuova verifica si è interrotta senza risultati: risultato non salvato.");
}

// A floor of the floor module keeps the module's whole stored floor, which
// this window neither shows nor rewrites: re-checking or saving it here
// would drop that entry and leave the report without its figures.
void RifiutaSolaioModulo(int tipoSolaio)
{
    if (TipoSolaioDelModulo(tipoSolaio))
        throw vantor::EMovra("Un solaio del modulo solai si verifica di nuovo eseguendo le verifiche dei solai "
                             "dell'edificio: risultato non salvato.");
}

} // namespace

TRiverifica<TStrisciaRisultati> RiverificaStriscia(const nubrel::TInputMovra& m, const TStrisciaRisultati& s,
                                                   const std::string& base)
{
    using S = checkdata::TSolaiTraveContinua;
    if (!s.Record)
        throw vantor::EMovra("Nessuna striscia di solaio da verificare.");
    // Refused before the scratch directory is made and before anything is checked.
    RifiutaSolaioModulo(s.Record->TipoSolaio);
    auto rec = ByteRecordRiverifica(*s.Record);
    TRiverifica<TStrisciaRisultati> out;
    out.Record = std::make_shared<TStrisciaRisultati>();
    // Must live until the figures have been read back below: they lie in the scratch directory,
    // which disappears with this object at the end of the function.
    TBaseProvvisoriaRiverifica provvisoria;
    // The scratch file is empty: a figure not appended by this check is none.
    rec[OffEsitoStrisciaRiv] = checkdata::EV_None;
    auto d = RecordDaByteRiverifica<S>(rec);
    // -1 stands for no figures. The old position refers to the model's results file and would mean
    // nothing in the scratch one, and after the check a value of 0 or more proves that this run
    // appended something.
    d->IndStream = -1;
    rec = ByteRecordRiverifica(*d);
    EsitoRiverifica(out, VerificaRecordRiverifica(m, base, TTipoFaseVerifica::FaseVerSolai, TFamigliaVerifica::Solai,
                                                  rec, OffEsitoStrisciaRiv));
    out.Record->Record = RecordDaByteRiverifica<S>(rec);
    // The figures are taken into memory now. The position left in the record is one in the scratch
    // file, so SalvaStrisciaRisultati does not reuse it.
    if (out.Record->Record->IndStream >= 0) {
        out.Record->Blocco = std::make_shared<checkdata::TBloccoRisultatiSolaio>();
        out.Record->Record->get_Risultati_Stc(*out.Record->Blocco);
    }
    return out;
}

void SalvaStrisciaRisultati(const std::filesystem::path& base, int64_t indice, const TStrisciaRisultati& s)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Solai, [&] {
        using S = checkdata::TSolaiTraveContinua;
        if (!s.Record)
            throw vantor::EMovra("Nessuna striscia di solaio da salvare.");
        S r = *s.Record;
        RifiutaSolaioModulo(r.TipoSolaio);
        // A strip that was checked must bring its block of figures, except for a dry floor
        // (SolaioASecco), which may be saved without one.
        RichiediRisultatiRiverifica(r.EsitoVerifica != checkdata::EV_None && !r.SolaioASecco(), s.Blocco != nullptr);
        const fs::path file(base.string() + ".SolaiTC");
        // The slot first: nothing is appended for an element that is not there.
        ControllaRecordFissoRiverifica(file, S::Dimensione, indice, "dei solai");
        // The block is appended first and the record, carrying the new position, is written last.
        // If the append fails, the record in the file still points to its former figures.
        if (s.Blocco) {
            TBaseRiverifica b(base);
            int64_t off = -1;
            checkdata::AccodaBloccoRisultatiSolaio(off, "StcRis", *s.Blocco);
            r.IndStream = off;
        } else {
            r.IndStream = -1;
        }
        ScriviRecordFissoRiverifica(file, S::Dimensione, indice, ByteRecordRiverifica(r).data(), "dei solai");
    });
}

TRiverifica<TBalconeRisultati> RiverificaBalcone(const nubrel::TInputMovra& m, const TBalconeRisultati& b,
                                                 const std::string& base)
{
    using B = checkdata::TBalcone;
    if (!b.Record)
        throw vantor::EMovra("Nessun balcone da verificare.");
    RifiutaSolaioModulo(b.Record->TipoSolaio);
    TRiverifica<TBalconeRisultati> out;
    out.Record = std::make_shared<TBalconeRisultati>();
    // Same scheme as for a strip: outcome and position cleared, check under a scratch name,
    // figures read back while the directory exists. Here the fields are set on a typed copy before
    // it becomes bytes.
    TBaseProvvisoriaRiverifica provvisoria;
    B d = *b.Record;
    d.EsitoVerifica = checkdata::EV_None;
    d.IndStream = -1;
    auto rec = ByteRecordRiverifica(d);
    EsitoRiverifica(out, VerificaRecordRiverifica(m, base, TTipoFaseVerifica::FaseVerBalconi,
                                                  TFamigliaVerifica::Balconi, rec, OffEsitoBalconeRiv));
    out.Record->Record = RecordDaByteRiverifica<B>(rec);
    if (out.Record->Record->IndStream >= 0) {
        out.Record->Voce = std::make_shared<checkdata::TDatiVerSolaio>();
        out.Record->Record->get_Risultati_Stc(*out.Record->Voce);
    }
    return out;
}

void SalvaBalconeRisultati(const std::filesystem::path& base, int64_t indice, const TBalconeRisultati& b)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Balconi, [&] {
        using B = checkdata::TBalcone;
        if (!b.Record)
            throw vantor::EMovra("Nessun balcone da salvare.");
        B r = *b.Record;
        RifiutaSolaioModulo(r.TipoSolaio);
        RichiediRisultatiRiverifica(r.EsitoVerifica != checkdata::EV_None && !r.SolaioASecco(), b.Voce != nullptr);
        const fs::path file(base.string() + ".Balconi");
        ControllaRecordFissoRiverifica(file, B::Dimensione, indice, "dei balconi");
        if (b.Voce) {
            TBaseRiverifica g(base);
            checkdata::TBloccoRisultatiSolaio blocco;
            // A balcony's figures are a single entry, while the appending routine takes a whole
            // strip block; the entry goes at the head of the block, where its first Dimensione
            // bytes lie.
            std::memcpy(blocco.data(), b.Voce->data(), checkdata::TDatiVerSolaio::Dimensione);
            int64_t off = -1;
            checkdata::AccodaBloccoRisultatiSolaio(off, "BalRis", blocco);
            r.IndStream = off;
        } else {
            r.IndStream = -1;
        }
        ScriviRecordFissoRiverifica(file, B::Dimensione, indice, ByteRecordRiverifica(r).data(), "dei balconi");
    });
}

TRiverifica<TPlateaRisultati> RiverificaPlatea(const nubrel::TInputMovra& m, const TPlateaRisultati& p,
                                               const std::string& base)
{
    using P = checkdata::TPLatea;
    if (!p.Record)
        throw vantor::EMovra("Nessuna platea da verificare.");
    TRiverifica<TPlateaRisultati> out;
    out.Record = std::make_shared<TPlateaRisultati>();
    // The same raft: its outline stays in sight after the check.
    out.Record->Fili = p.Fili;
    TBaseProvvisoriaRiverifica provvisoria;
    std::vector<uint8_t> rec(sizeof(P));
    {
        auto d = std::make_unique<P>(*p.Record);
        // The scratch file is empty: no figure of the old run is read there.
        for (std::size_t blocco : {P::Slu, P::Slc, P::Sld})
            d->SetRisultati(blocco, false, -1);
        d->Set<uint8_t>(P::EsitoVerifica, checkdata::EV_None);
        std::memcpy(rec.data(), d->data(), rec.size());
    }
    EsitoRiverifica(out, VerificaRecordRiverifica(m, base, TTipoFaseVerifica::FaseVerPlatee,
                                                  TFamigliaVerifica::Platee, rec, P::EsitoVerifica));
    out.Record->Record = std::make_shared<P>();
    std::memcpy(out.Record->Record->data(), rec.data(), rec.size());
    const auto& r = *out.Record->Record;
    // Runs parallel to `blocchi`: element k of one is the destination for the block at element k
    // of the other. The two lists must keep the same order, here and in SalvaPlateaRisultati.
    std::shared_ptr<checkdata::TDatiOutput_Pia>* dove[3] = {&out.Record->Slu, &out.Record->Slc, &out.Record->Sld};
    const std::size_t blocchi[3] = {P::Slu, P::Slc, P::Sld};
    for (int k = 0; k < 3; ++k) {
        // Figures are read only for a block that ran, has a position and belongs to a concrete
        // raft. The others leave a null pointer, which the save takes as no figures for that
        // block.
        if (!r.Eseguita(blocchi[k]) || r.NumPosRisultati(blocchi[k]) < 0 ||
            r.Get<uint8_t>(P::Mater) != checkdata::MatCA)
            continue;
        auto o = std::make_shared<checkdata::TDatiOutput_Pia>();
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, *o, r.NumPosRisultati(blocchi[k]));
        *dove[k] = std::move(o);
    }
    return out;
}

void SalvaPlateaRisultati(const std::filesystem::path& base, int64_t indice, const TPlateaRisultati& p)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Platee, [&] {
        using P = checkdata::TPLatea;
        if (!p.Record)
            throw vantor::EMovra("Nessuna platea da salvare.");
        auto r = std::make_unique<P>(*p.Record);
        const bool ca = r->Get<uint8_t>(P::Mater) == checkdata::MatCA;
        // For a checked concrete raft one block with figures is enough, since a run need not cover
        // all three limit states. Rafts of other materials are not held to this.
        RichiediRisultatiRiverifica(ca && r->Get<uint8_t>(P::EsitoVerifica) != checkdata::EV_None,
                                    p.Slu || p.Slc || p.Sld);
        const fs::path file(base.string() + ".Platee");
        ControllaRecordFissoRiverifica(file, sizeof(P), indice, "delle platee");
        const std::shared_ptr<checkdata::TDatiOutput_Pia>* da[3] = {&p.Slu, &p.Slc, &p.Sld};
        const std::size_t blocchi[3] = {P::Slu, P::Slc, P::Sld};
        // Stays in force through the loop, so that the appended figures go to the files of `base`
        // and not to those of the program's own working name.
        TBaseRiverifica b(base);
        for (int k = 0; k < 3; ++k) {
            // Each block present is appended and its new position replaces the scratch one in the
            // copy `r`. A missing block is marked as not run for concrete; for other materials its
            // fields stay as the check left them.
            if (*da[k])
                r->SetRisultati(blocchi[k], true, checkdata::AccodaRisultatiPlatea(checkdata::MatCA, **da[k]));
            else if (ca)
                r->SetRisultati(blocchi[k], false, -1);
        }
        ScriviRecordFissoRiverifica(file, sizeof(P), indice, r->data(), "delle platee");
    });
}

TRiverifica<checkdata::TNodoStru> RiverificaNodoStru(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n,
                                                     const std::string& base)
{
    TRiverifica<checkdata::TNodoStru> out;
    out.Record = std::make_shared<checkdata::TNodoStru>(n);
    TBaseRiverifica b(base);
    const auto reg = TRegistroVerificatori::Predefinito();
    // The three steps run in this order on the same record, each with resources built for its own
    // phase, and each overwrites the outcome in `out`. The window thus sees the last step that
    // ran, or the one that stopped the sequence.
    for (auto fase : {TTipoFaseVerifica::FaseVerNodiStru, TTipoFaseVerifica::FaseGerResVer,
                      TTipoFaseVerifica::FaseVerNodiEsitoGlob}) {
        TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), fase);
        const auto e = VerificaNodoStrutturale(*out.Record, r, reg);
        EsitoRiverifica(out, e);
        // The later steps fold what the record holds: after an error or an
        // unchecked joint they would fold figures this check never made.
        if (!e.Messaggio.empty() || e.Esito == TEsitoElemento::NonVerificato || e.Esito == TEsitoElemento::NonRichiesto)
            break;
    }
    return out;
}

void SalvaNodoStruRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TNodoStru& n)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::NodiStru, [&] {
        SalvaElementoRisultati(checkdata::FileNodiStru(), base, indice, n, "nodi strutturali");
    });
}

TRiverifica<std::vector<uint8_t>> RiverificaTamponamento(const nubrel::TInputMovra& m, const std::vector<uint8_t>& rec,
                                                         const std::string& base)
{
    // An infill is handled as raw bytes with its outcome at a fixed offset, so the length is the
    // only check of its layout made here.
    if (rec.size() != DimRecordTamponamento)
        throw vantor::EMovra("Record del tamponamento di lunghezza errata: verifica non eseguita.");
    TRiverifica<std::vector<uint8_t>> out;
    out.Record = std::make_shared<std::vector<uint8_t>>(rec);
    // Checked under the model's own name and not a scratch one, unlike strips, balconies and
    // rafts; the record itself is still a copy until it is saved.
    TBaseRiverifica b(base);
    EsitoRiverifica(out, VerificaRecordRiverifica(m, base, TTipoFaseVerifica::FaseTamponamenti,
                                                  TFamigliaVerifica::Tamponamenti, *out.Record,
                                                  OffEsitoTamponamento));
    return out;
}

void SalvaTamponamentoRisultati(const std::filesystem::path& base, int64_t indice, const std::vector<uint8_t>& rec)
{
    RiscriviFamigliaRiverifica(base, checkdata::TFamigliaRecord::Tamponamenti, [&] {
        // ScriviRecordFissoRiverifica copies DimRecordTamponamento bytes from the pointer without
        // knowing the vector's size, so a shorter vector would be read past its end.
        if (rec.size() != DimRecordTamponamento)
            throw vantor::EMovra("Record del tamponamento di lunghezza errata: risultato non salvato.");
        ScriviRecordFissoRiverifica(fs::path(base.string() + ".Tamponamenti"), DimRecordTamponamento, indice, rec.data(),
                                    "dei tamponamenti");
    });
}

} // namespace checks
