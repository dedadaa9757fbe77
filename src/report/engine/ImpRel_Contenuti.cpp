// The content scan: which paragraphs the project can fill, from the model,
// the report's copy of the solver input and the check-result files.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/floors/UVerificaSolai.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneRinforziPGA.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazioneDatiCalcolo.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;

namespace report {

namespace {

using checkdata::TCampata;
using checkdata::TColonna;
using checkdata::TNodoStru;
using checkdata::TParete;

const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int tipo)
{
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return nullptr;
    return &m.EditorTipologie.Tipologia(tipo);
}

bool EsisteFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A file of whole records of `dim` bytes read a few bytes at a time: the
// plinth records are nearly a megabyte each and the scan needs three fields.
class TFileRecordFissi {
public:
    TFileRecordFissi(const fs::path& p, std::size_t dim) : p_(p), dim_(dim)
    {
        f_.open(p, std::ios::binary);
        if (!f_)
            throw vantor::EErroreIO("Impossibile aprire il file dei risultati \"" + p.filename().string() + "\"");
        std::error_code ec;
        const auto n = fs::file_size(p, ec);
        if (ec || n % dim != 0)
            throw vantor::EFileDanneggiato("File dei risultati danneggiato o incompleto: \"" + p.filename().string() +
                                           "\" non contiene un numero intero di record");
        numero_ = static_cast<int64_t>(n / dim);
    }
    int64_t Numero() const { return numero_; }
    template <class T>
    T Leggi(int64_t rec, std::size_t off)
    {
        if (rec < 0 || rec >= numero_ || off + sizeof(T) > dim_)
            throw vantor::ERangeError("record " + std::to_string(rec) + " di \"" + p_.filename().string() + "\"");
        f_.seekg(static_cast<std::streamoff>(rec) * static_cast<std::streamoff>(dim_) + static_cast<std::streamoff>(off));
        T v{};
        f_.read(reinterpret_cast<char*>(&v), sizeof v);
        if (!f_)
            throw vantor::EErroreIO("Errore di lettura del file dei risultati \"" + p_.filename().string() + "\"");
        return v;
    }

private:
    fs::path p_;
    std::size_t dim_;
    std::ifstream f_;
    int64_t numero_ = 0;
};

// An indexed result family opened for the scan and closed again on the way
// out; a family whose file is missing has no records (nothing is created).
template <class R>
int64_t ApriFamiglia(checkdata::TFileRisultati& f, const std::string& suffisso, std::unique_ptr<checkdata::TAperturaAutomatica>& a)
{
    if (!EsisteFile(NomeFileTmpRel + suffisso))
        return 0;
    a = std::make_unique<checkdata::TAperturaAutomatica>(f);
    return R::FileSize();
}

bool EAssessment(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// ---------------------------------------------------------------------------

// Whether the section type carries a strengthening type of kind lo..hi.
bool SezioneConsolidata(const nubrel::TInputMovra& m, const vantor2::TSezione& sez, int lo, int hi)
{
    const int num = std::min<int>(sez.NumConsolidamenti, 10);
    for (int j = 1; j <= num; ++j) {
        const int r = sez.Consolidamenti[j] - 1;
        if (r >= 0 && r < m.EditorConsolidamenti.Conta()) {
            const int k = m.EditorConsolidamenti.Tipo(r).Tipo;
            if (k >= lo && k <= hi)
                return true;
        }
    }
    return false;
}

void PassoConsolidamenti(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    for (int n = 1; n <= m.GestioneNodi.numElementi(0); ++n)
        if (m.GestioneNodi.getNodo(0, n).IdFrp > 0)
            p.PresConsolidamentiFondazione = true;
    for (int s = 1; s <= m.GestioneNodi.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n)
            if (m.GestioneNodi.getNodo(s, n).IdFrp > 0)
                p.PresConsolidamentiElevazione = true;
    for (int s = 1; s <= m.GestioneAste.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, n);
            const vantor2::TSezione* sez = Sezione(m, a.Sezione);
            if (!sez)
                continue;
            if (sez->Fondazione)
                p.PresConsolidamentiFondazione = p.PresConsolidamentiFondazione || a.IdFrp > 0;
            else
                p.PresConsolidamentiElevazione = p.PresConsolidamentiElevazione || a.IdFrp > 0;
            // Resin injections (12) and enlargements (13) under foundations,
            // jackets, enlargements and ribs (15 to 19) above them.
            p.PresConsolidamentiFondazione =
                p.PresConsolidamentiFondazione ||
                (sez->Fondazione && SezioneConsolidata(m, *sez, vantor2::ctResineAumentoPortanza, vantor2::ctAllargamentoSezione));
            p.PresConsolidamentiElevazione =
                p.PresConsolidamentiElevazione ||
                (!sez->Fondazione && SezioneConsolidata(m, *sez, vantor2::ctAllargamentoPilastro, vantor2::ctNervaturaTraveASpessore));
        }
}

// The model's own view of its elements. Before the checks were run it
// stands in for the check results (`alPostoDeiRisultati`): the element
// chapters, the soil columns and the plates still describe the model.
void PassoModello(const nubrel::TInputMovra& m, TPresenzeRelazione& p, bool alPostoDeiRisultati)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    const int ultimo = std::min(m.GestioneAste.numPiani(), NumPianiStampaMax - 1);
    for (int s = 0; s <= ultimo; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, n);
            const vantor2::TSezione* sez = Sezione(m, a.Sezione);
            if (sez && PianoStampato(s) && FormaTipologia(sez->Forma) == TFormaTipologia::Fondazione) {
                p.PresFondazioniModello = true;
                p.PresTraviFondazione = p.PresTraviFondazione || alPostoDeiRisultati;
            }
            switch (sez ? sez->TipoMateriale : -1) {
            case 0: p.PresCA = true; break;
            case 2: p.PresAcciaio = true; break;
            case 3: p.PresLegno = true; break;
            default: break;
            }
            for (int j = 1; j <= nAz; ++j)
                if (d.Azioni.Tipi[j] == 7 && a.Pretensione[j] != 0 && PianoStampato(s))
                    p.PresPretensione = true;
        }
    for (int s = 0; s <= m.Muri.numPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, s);
            if (w.TipoMuraturaArmata >= 1 && w.TipoMuraturaArmata <= m.TipiMuraturaArmata.numTipi() &&
                m.TipiMuraturaArmata.get_tipo(w.TipoMuraturaArmata).Tipo == 5) {
                p.PresXlam = true;
            } else if (w.TipoMateriale == 4) {
                p.PresMuratura = p.PresMuratura || alPostoDeiRisultati;
            } else {
                p.PresCA = true;
                p.PresPareteCAGenerica = p.PresPareteCAGenerica || alPostoDeiRisultati;
            }
        }
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int s = 0; s <= std::max(0, d.NumPiani); ++s)
            if (m.Plinti.esisteElemento(f, s)) {
                p.PresFondazioniModello = true;
                p.PresPlinti = p.PresPlinti || alPostoDeiRisultati;
            }
    for (int s = 0; s <= m.SolaiPlatee.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n) {
            if (PianoStampato(s) && m.SolaiPlatee.getTipologiaPiastra(n, s) == 0) {
                p.PresFondazioniModello = true;
                p.PresPlateeFondazione = p.PresPlateeFondazione || alPostoDeiRisultati;
            }
            const int t = m.SolaiPlatee.getMaglia(n, s).TipoMuraturaArmata;
            if (t >= 1 && t <= m.TipiMuraturaArmata.numTipi() && m.TipiMuraturaArmata.get_tipo(t).Tipo == 5)
                p.PresXlam = true;
            else
                p.PresPiastreCA = p.PresPiastreCA || alPostoDeiRisultati;
        }
    // Isolators of the solver input (the column check results name them too).
    if (SefInputRel)
        for (const auto& s : SefInputRel->Sezioni)
            p.PresIsolatori = p.PresIsolatori || s.Isolatore[0] > 0 || s.Isolatore[1] > 0;
}

void PassoNonLineare(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    const int N = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 1; s <= std::min(N, m.Muri.numPiani()); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n)
            if (m.Muri.getMuro(n, s).TipoMateriale == 0)
                p.PresPareteCAGenerica = true;
    for (int s = 1; s <= std::min(N, m.SolaiPlatee.numPiani()); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n)
            if (m.SolaiPlatee.getMaglia(n, s).TipoMuraturaArmata != 0 || m.SolaiPlatee.getTipologiaPiastra(n, s) != 0)
                p.PresPiastreCA = true;
    if (!SefInputRel)
        return;
    const auto& aste = SefInputRel->Aste;
    for (std::size_t i = 1; i < aste.size(); ++i) {
        const int glob = aste[i].AstaModello;
        if (glob <= 0 || glob > m.GestioneAste.getNumElemsGlob())
            continue;
        const auto [s, n] = m.GestioneAste.getPianoNum(glob);
        if (!m.GestioneAste.presenzaFerri(s, n))
            continue;
        if (nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(s, n).TipoAsta))
            p.PresTraviCA = true;
        else
            p.PresPilastriCA = true;
    }
}

// Values of the FRP quantities of a bending block's three section entries.
float ValoreSezione(const checkdata::TCampataPreFleSLU& b, int entry, std::size_t off)
{
    return b.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(entry) + off);
}

bool RecordCam(const nubrel::TInputMovra& m, int id)
{
    return id >= 1 && id <= m.GestioneFrp.Conta() && m.GestioneFrp.GetFrp(id).Classe() == 2;
}

void PassoCampate(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    std::unique_ptr<checkdata::TAperturaAutomatica> a;
    const int64_t n = ApriFamiglia<TCampata>(checkdata::FileCampate(), ".Campate", a);
    if (n <= 0)
        return;
    const bool pga = EAssessment(m);
    auto c = std::make_unique<TCampata>();
    for (int64_t r = 0; r < n; ++r) {
        c->Clear();
        c->FileRead(r);
        const bool spuntato = PianoStampato(c->Piano);
        const bool F = FormaTipologia(c->Forma) == TFormaTipologia::Fondazione;
        if (c->Mater == checkdata::MatAcciaio)
            p.PresTraviAcciaio = true;
        if (c->Mater == checkdata::MatLegno)
            p.PresTraviLegno = true;
        if (c->ePremoTbs())
            p.PresTraviPrem = true;
        if (c->Mater != checkdata::MatCA)
            continue;
        const auto& ca = c->Mat_CA;
        const auto V = ca.V();
        if (!F && !ca.eSer() && !ca.eTbs() && spuntato)
            p.PresTraviCA = true;
        if (ca.eSer() && spuntato)
            p.PresTraviSER = true;
        // The PGA run keeps the spans' SLD rotations in the ultimate block
        // and the SLO ones in the collapse block (the chapter picks the
        // printed storeys, as the columns' does).
        if (ca.PreFle(0).Bool(checkdata::TCampataPreFleSLU::VerCapDefDl) ||
            ca.PreFle(1).Bool(checkdata::TCampataPreFleSLU::VerCapDefDl))
            (F ? p.PresCapDefDlTraviFond : p.PresCapDefDlTraviCA) = true;
        if (!spuntato)
            continue;
        // The check records name the foundation beams the run checked,
        // whatever they rest on.
        if (F)
            p.PresTraviFondazione = true;
        const auto slu = ca.PreFle(0), slc = ca.PreFle(1), sldRes = ca.PreFle(2);
        const auto tSlu = ca.Taglio(0), tSlc = ca.Taglio(1);
        // The damage-limit bending is checked beyond the preferences' switch
        // (use classes III and IV under the 2018 code, existing spans): the
        // records say where it was.
        if (slu.Bool(checkdata::TCampataPreFleSLU::VerSLDEseguite)) {
            (F ? p.PresSldTraviFond : p.PresSldTraviCA) = true;
            // The SLD shear of the stirrup blocks, beside the bending: the
            // run leaves the blocks' SLD strut at 0 where it did not check it
            // (an earlier run left an assessment's spans the cyclic one
            // alone).
            if (tSlu.Bool(checkdata::TCampataTaglioSLU::Eseguita)) {
                const auto st = checkdata::TStaffature::Leggi(tSlu.data() + checkdata::TCampataTaglioSLU::Staffe);
                if (st.NumBlocchi > 0 &&
                    checkdata::TBloccoStaffe::Leggi(st.Sect[0].data()).CotTeta_sld >= 1.0f)
                    (F ? p.PresSldTaglioTraviFond : p.PresSldTaglioTraviCA) = true;
            }
        }
        // Our check run marks a performed bending check with the block's
        // own flag; the older mark is read too.
        const bool flessione = (V.Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione) &&
                                slu.Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 56)) ||
                               slu.Bool(checkdata::TCampataPreFleSLU::Eseguita);
        const bool nessunAllargamento = V.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) <= 0 &&
                                        V.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) <= 0;
        const int camSlu = tSlu.Get<int32_t>(checkdata::TCampataTaglioSLU::Cam_Id);
        const int camSlc = tSlc.Get<int32_t>(checkdata::TCampataTaglioSLU::Cam_Id);
        auto frpSezioni = [&](const checkdata::TCampataPreFleSLU& b, bool fondazione) {
            for (int e = 0; e < 3; ++e) {
                if (!fondazione && ValoreSezione(b, e, 84) > 0)
                    return true;
                if (fondazione && (ValoreSezione(b, e, 64) > 0 || ValoreSezione(b, e, 132) > 0) &&
                    ValoreSezione(b, e, 92) > 0)
                    return true;
            }
            return false;
        };
        if (flessione && camSlu <= 0)
            p.PresFlessioneTraviCA = true;
        if (flessione && !F && pga && nessunAllargamento) {
            p.PresFrpFlessioneTraviSlu = p.PresFrpFlessioneTraviSlu || frpSezioni(slu, false);
            p.PresFrpFlessioneTraviSlc = p.PresFrpFlessioneTraviSlc || frpSezioni(slc, false);
            p.PresFrpFlessioneTraviSldRes = p.PresFrpFlessioneTraviSldRes || frpSezioni(sldRes, false);
        }
        if (flessione && camSlu > 0 && RecordCam(m, camSlu))
            (F ? p.PresCamFlessioneTraviFondSlu : p.PresCamFlessioneTraviSlu) = true;
        if (flessione && camSlu > 0 && camSlc > 0 && RecordCam(m, camSlc))
            (F ? p.PresCamFlessioneTraviFondSlc : p.PresCamFlessioneTraviSlc) = true;
        if (!F && slu.Bool(checkdata::TCampataPreFleSLU::VerCapDefDs))
            p.PresCapDefDsTraviCA = true;
        if (camSlu <= 0)
            p.PresTaglioTraviCA = true;
        auto frpTaglio = [](const checkdata::TCampataTaglioSLU& t) {
            return t.Bool(checkdata::TCampataTaglioSLU::Frp_Ei) || t.Bool(checkdata::TCampataTaglioSLU::Frp_Ef);
        };
        auto camCiclico = [](const checkdata::TCampataTaglioSLU& t) {
            return t.Bool(checkdata::TCampataTaglioSLU::Cam_Ei_Ciclico) ||
                   t.Bool(checkdata::TCampataTaglioSLU::Cam_Ef_Ciclico) ||
                   t.Bool(checkdata::TCampataTaglioSLU::Cam_EMez_Ciclico);
        };
        if (frpTaglio(tSlu))
            p.PresFrpTaglioTraviSlu = true;
        if (frpTaglio(tSlc))
            p.PresFrpTaglioTraviSlc = true;
        if (camSlu > 0) {
            (F ? p.PresCamTaglioTraviFondSlu : p.PresCamTaglioTraviSlu) = true;
            if (camCiclico(tSlu))
                (F ? p.PresCamTaglioCiclicoTraviFondSlu : p.PresCamTaglioCiclicoTraviSlu) = true;
        }
        if (camSlc > 0) {
            (F ? p.PresCamTaglioTraviFondSlc : p.PresCamTaglioTraviSlc) = true;
            if (camCiclico(tSlc))
                (F ? p.PresCamTaglioCiclicoTraviFondSlc : p.PresCamTaglioCiclicoTraviSlc) = true;
        }
        if (!nessunAllargamento)
            (F ? p.PresRingrossiTraviFond : p.PresRingrossiTravi) = true;
        if (F && flessione && nessunAllargamento) {
            p.PresFlessioneTraviFond = true;
            if (pga) {
                p.PresFrpFlessioneTraviFondSlu = p.PresFrpFlessioneTraviFondSlu || frpSezioni(slu, true);
                p.PresFrpFlessioneTraviFondSlc = p.PresFrpFlessioneTraviFondSlc || frpSezioni(slc, true);
            }
        }
        if (F && slu.Bool(checkdata::TCampataPreFleSLU::VerCapDefDs) && c->TipoElementoPGA == 2)
            p.PresCapDefDsTraviFond = true;
        // The FRP-strengthened ductile spans have a chord-rotation chapter
        // of their own in each assessment set.
        if (EAssessment(m) && c->TipoElementoPGA == checkdata::TEPGA_Duttile &&
            (slu.Bool(checkdata::TCampataPreFleSLU::VerCapDefDs) || slc.Bool(checkdata::TCampataPreFleSLU::VerCapDefDs) ||
             ca.PreFle(2).Bool(checkdata::TCampataPreFleSLU::VerCapDefDs)) &&
            !(F ? p.PresCapDefDsTraviFondRinforzate : p.PresCapDefDsTraviRinforzate) && !RinforzoTravePGARel(m, *c).empty())
            (F ? p.PresCapDefDsTraviFondRinforzate : p.PresCapDefDsTraviRinforzate) = true;
        if (F && nessunAllargamento) {
            p.PresTaglioTraviFond = true;
            if (frpTaglio(tSlu))
                p.PresFrpTaglioTraviFondSlu = true;
        }
        if (c->eDiAccoppiamento())
            p.PresTraviAccoppiamento = true;
    }
}

// Members of the solver input; returns the foundation-on-soil mark.
bool PassoAsteSef(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    bool fondazioneSuSuolo = false;
    if (!SefInputRel)
        return false;
    const auto& sef = *SefInputRel;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    const bool torsionePref = checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione;
    for (std::size_t i = 1; i < sef.Aste.size(); ++i) {
        const auto& as = sef.Aste[i];
        const int glob = as.AstaModello;
        if (glob <= 0 || glob > m.GestioneAste.getNumElemsGlob())
            continue;
        const auto [s, n] = m.GestioneAste.getPianoNum(glob);
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, n);
        if (!PianoStampato(s))
            continue;
        const vantor2::TSezione* sez = Sezione(m, a.Sezione);
        const bool F = sez && FormaTipologia(sez->Forma) == TFormaTipologia::Fondazione;
        const bool trave = nubrel::AstaOrizzontale(a.TipoAsta);
        // A foundation beam on Winkler soil is a foundation beam all the
        // same: its chapters are those of every other foundation beam; the
        // soil only adds the soil pressures.
        if (F && as.Terreno > 0)
            fondazioneSuSuolo = true;
        if (F)
            p.PresTraviFondazione = true;
        if (trave && (a.VerificaTorsione != 0 || torsionePref))
            (F ? p.PresTorsioneTraviFond : p.PresTorsioneTraviCA) = true;
        if (!trave && a.VerificaTorsione != 0)
            p.PresTorsionePilastri = true;
        for (int j = 1; j <= nAz; ++j)
            if (d.Azioni.Tipi[j] == 7 && a.Pretensione[j] != 0)
                p.PresPretensione = true;
    }
    return fondazioneSuSuolo;
}

void PassoNodi(TPresenzeRelazione& p)
{
    std::unique_ptr<checkdata::TAperturaAutomatica> a;
    const int64_t n = ApriFamiglia<TNodoStru>(checkdata::FileNodiStru(), ".NodiStru", a);
    p.PresNodiStrutturali = n > 0;
    TNodoStru r;
    for (int64_t i = 0; i < n; ++i) {
        r.Clear();
        r.FileRead(i);
        // The joint checker marks its hierarchy check with VerEseguita.
        if (r.GerRes.Eseguito || r.GerRes.VerEseguita)
            p.PresGerarchiaNodi = true;
        if (r.Confinamento_Slu.Eseguita)
            p.PresConfinamentoNodiSlu = true;
        const bool frp = r.Confinamento_Slu.Frp.Presente, cam = r.Confinamento_Slu.Cam.Presente;
        if (!r.Confinato && frp && cam)
            p.PresCamNodi = true;
        if (!r.Confinato && frp && !cam)
            p.PresFrpNodi = true;
    }
}

void PassoColonne(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    std::unique_ptr<checkdata::TAperturaAutomatica> a;
    const int64_t n = ApriFamiglia<TColonna>(checkdata::FileColonne(), ".Colonne", a);
    auto c = std::make_unique<TColonna>();
    using PF = checkdata::TColonnaPreFleSLU;
    using TG = checkdata::TColonnaTaglioSLU;
    for (int64_t r = 0; r < n; ++r) {
        c->Clear();
        c->FileRead(r);
        if (c->Mater == checkdata::MatAcciaio) {
            (c->Mat_ME.Isolatore ? p.PresIsolatori : p.PresColonneAcciaio) = true;
            continue;
        }
        if (c->Mater == checkdata::MatLegno)
            p.PresColonneLegno = true;
        if (c->Mater != checkdata::MatCA)
            continue;
        const auto& ca = c->Mat_CA;
        if (ca.SezComp) {
            p.PresColonneComposte = true;
            continue;
        }
        p.PresPilastriCA = true;
        const auto V = ca.V();
        const auto f = ca.PreFle(0);
        const auto t = ca.Taglio(0);
        const int idCons = V.Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons);
        const bool marca56 = f.Bool(PF::EsitoVerificaSlu + 56);
        const bool cam = t.Bool(TG::Cam_Testa) || t.Bool(TG::Cam_Piede);
        const bool frp = t.Bool(TG::Frp_Testa) || t.Bool(TG::Frp_Piede);
        const uint8_t frpMater = t.B(TG::Frp_Mater);
        const bool taglioDovuto = V.Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria) && idCons <= 0;
        if (marca56 && idCons <= 0)
            p.PresFlessionePilastriCA = true;
        if (f.Bool(PF::Eseguita)) {
            if (ca.FlessioneRetta())
                p.PresFlessioneRettaPilastri = true;
            else if (FormaTipologia(c->Forma) == TFormaTipologia::Rettangolare)
                p.PresFlessioneDeviataPilastri = true;
        }
        if (marca56 && f.Get<float>(PF::ValResSezTrave + 64) > 0 &&
            (std::lrint(f.Get<float>(PF::ValResSezTrave + 72)) & 0xFF) != 0 && idCons == -1 && !cam && frpMater == 0)
            p.PresFrpFlessionePilastri = true;
        if (frpMater == 1)
            p.PresIncamiciaturaFlessionePilastri = true;
        // The PGA run keeps the SLD rotations in the damage block and the
        // SLO ones in the collapse block.
        if (ca.PreFle(2).Bool(PF::VerCapDefDl) || ca.PreFle(1).Bool(PF::VerCapDefDl))
            p.PresCapDefDlPilastriCA = true;
        if (f.Bool(PF::VerCapDefDs) || f.Bool(PF::EsitoVerificaSlu + 68))
            p.PresCapDefDsPilastriCA = true;
        // The strengthened ductile columns have a chord-rotation chapter of
        // their own in each assessment set.
        if (EAssessment(m) && !p.PresCapDefDsPilastriRinforzati &&
            (f.Bool(PF::VerCapDefDs) || ca.PreFle(1).Bool(PF::VerCapDefDs) || ca.PreFle(2).Bool(PF::VerCapDefDs)) &&
            !RinforzoColonnaPGARel(m, *c).empty())
            p.PresCapDefDsPilastriRinforzati = true;
        if (idCons > 0)
            p.PresRingrossiPilastri = true;
        if (taglioDovuto && cam) {
            p.PresCamTaglioPilastri = true;
            if (t.Bool(TG::Cam_Testa_Ciclico) || t.Bool(TG::Cam_Piede_Ciclico))
                p.PresCamTaglioCiclicoPilastri = true;
        }
        if (taglioDovuto && !cam && frp && frpMater == 0)
            p.PresFrpTaglioPilastri = true;
        if (taglioDovuto && !cam && frp && frpMater == 1)
            p.PresIncamiciaturaTaglioPilastri = true;
        if (taglioDovuto && !cam && !frp)
            p.PresTaglioPilastriCA = true;
        if (t.Bool(TG::VerDuttilita))
            p.PresDettagliDuttilitaPilastri = true;
        if (f.Bool(PF::VerDuttilita + 48))
            p.PresDuttilitaPilastri = true;
        if (f.Bool(PF::EsitoVerificaSlu + 61))
            p.PresCompressioneMaxPilastri = true;
        if (f.Bool(PF::EsitoVerificaSlu + 60))
            p.PresConfinamentoNodi = true;
        if (f.Bool(PF::EsitoVerificaSlu + 65))
            p.PresSldPilastriCA = true;
        if (f.Bool(PF::EsitoVerificaSlu + 57))
            p.PresStabilitaPilastri = true;
        if (cam)
            p.PresCamPilastri = true;
    }
}

void PassoPlinti(TPresenzeRelazione& p)
{
    const fs::path file = NomeFileTmpRel + ".Plinti";
    if (!EsisteFile(file))
        return;
    TFileRecordFissi f(file, checkdata::plinto::Dimensione);
    for (int64_t r = 0; r < f.Numero(); ++r) {
        const int32_t T = f.Leggi<int32_t>(r, 56542);
        const uint8_t pali = f.Leggi<uint8_t>(r, 54767);
        if (T >= 1 && T <= 12 && (pali == 1 || T == 11 || T == 12))
            p.PresPlinti = true;
        if ((T >= 1 && T <= 10) || T == 13)
            p.PresPaliFondazione = true;
        if (f.Leggi<int32_t>(r, 131778) == 1)
            p.PresPlintiABicchiere = true;
    }
}

void PassoPareti(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    std::unique_ptr<checkdata::TAperturaAutomatica> a;
    const int64_t n = ApriFamiglia<TParete>(checkdata::FilePareti(), ".Pareti", a);
    const bool pga = EAssessment(m);
    auto w = std::make_unique<TParete>();
    for (int64_t r = 0; r < n; ++r) {
        w->Clear();
        w->FileRead(r);
        if (w->Mater == checkdata::MatCA) {
            // The byte after NewVer is Sismica or FormaGenerica by NewVer.
            const bool byteDopo = w->NewVer ? w->Sismica : w->FormaGenerica;
            if (pga)
                (byteDopo ? p.PresPareteCAGenerica : p.PresPareteCARegolare) = true;
            else if (!w->NewVer)
                (w->FormaGenerica ? p.PresPareteCAGenerica : p.PresPareteCARegolare) = true;
            else
                (w->Sismica ? p.PresPareteDissipativa : p.PresPareteNonDissipativa) = true;
        } else if (w->Mater == checkdata::MatMuratura) {
            (w->TipoMuratura == checkdata::TMuratura_Arm ? p.PresMuraturaArmata : p.PresMuratura) = true;
        }
    }
}

// Floor kind of floor type `numero` (1..30), -1 when there is none.
int TipoSolaio(const nubrel::TInputMovra& m, int numero)
{
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (numero < 1 || numero > static_cast<int>(t.size()))
        return -1;
    return t[static_cast<std::size_t>(numero - 1)].Solaio.Tipo;
}

constexpr std::size_t BalTipoSolaio = 684;

// Whether record `r` has an entry the floor module stored when it calculated
// the element (offset and floor kind at `offInd` and `offTipo`): a floor of
// the module's kinds whose check could not be made still has its reason.
bool MemorizzatoDalModulo(TFileRecordFissi& f, int64_t r, int K, std::size_t offInd, std::size_t offTipo)
{
    return K >= 0 && f.Leggi<int64_t>(r, offInd) >= 0 && f.Leggi<uint8_t>(r, offTipo) == K &&
           checks::TipoSolaioDelModulo(K);
}

void PassoSolai(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    const fs::path file = NomeFileTmpRel + ".SolaiTC";
    if (!EsisteFile(file))
        return;
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    TFileRecordFissi f(file, checkdata::TSolaiTraveContinua::Dimensione);
    for (int64_t r = 0; r < f.Numero(); ++r) {
        // A strip the check never reached (outcome 0) has no table to show;
        // one the floor module calculated but could not check has its block
        // and the module's reason (its stored entry).
        const int K = TipoSolaio(m, f.Leggi<uint8_t>(r, 16904));
        if (f.Leggi<uint8_t>(r, 16963) == checkdata::EV_None && !MemorizzatoDalModulo(f, r, K, 16972, 16980))
            continue;
        if (K < 0 || !checkdata::TipoSolaioVerificabile(K, norma))
            continue;
        const int cons = f.Leggi<uint8_t>(r, 16982);
        // An existing floor checked with its floor type's strengthening.
        const int numTipo = f.Leggi<uint8_t>(r, 16904);
        const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        const int rinf = f.Leggi<uint8_t>(r, 16984) != 0 && numTipo >= 1 && numTipo <= static_cast<int>(tipi.size())
                             ? tipi[static_cast<std::size_t>(numTipo - 1)].Rinforzo.Tipo
                             : 0;
        if ((cons > 0 && cons <= m.EditorConsolidamenti.Conta() &&
             m.EditorConsolidamenti.Tipo(cons - 1).EConsolidamentoSolaio()) ||
            (rinf >= 20 && rinf <= 22)) {
            p.PresSolaiConsolidati = true;
            if (K == 10)
                p.PresSolaiLegnoConsolidati = true;
            continue;
        }
        switch (K) {
        case 0: case 1: case 4: case 9: case 12: p.PresSolaiLateroCemento = true; break;
        case 2: p.PresSolaiLamieraCollaborante = true; break;
        case 6: case 7: p.PresSolaiPredalle = true; break;
        case 5: p.PresSolaiLamieraNonCollaborante = true; break;
        case 8: p.PresSolaiProfilatiSecco = true; break;
        case 11: p.PresSolaiPutrelle = true; break;
        case 10: case 13: p.PresSolaiLegno = true; break;
        default: break;
        }
    }
}

void PassoBalconi(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    const fs::path file = NomeFileTmpRel + ".Balconi";
    if (!EsisteFile(file))
        return;
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    TFileRecordFissi f(file, checkdata::TBalcone::Dimensione);
    for (int64_t r = 0; r < f.Numero(); ++r) {
        const int K = TipoSolaio(m, f.Leggi<uint8_t>(r, 634));
        if (f.Leggi<uint8_t>(r, 671) == checkdata::EV_None && !MemorizzatoDalModulo(f, r, K, 676, BalTipoSolaio))
            continue;
        if (K < 0 || !checkdata::TipoSolaioVerificabile(K, norma))
            continue;
        switch (K) {
        case 0: case 1: case 4: p.PresBalconiLateroCemento = p.PresBalconiPiuSollecitati = true; break;
        case 9: p.PresBalconiLateroCemento = true; break;
        case 2: p.PresBalconiLamieraCollaborante = true; break;
        case 6: case 7: p.PresBalconiPredalle = true; break;
        case 5: p.PresBalconiLamieraNonCollaborante = true; break;
        case 8: p.PresBalconiProfilatiSecco = true; break;
        case 11: p.PresBalconiPutrelle = true; break;
        case 10: case 13: p.PresBalconiLegno = true; break;
        default: break;
        }
    }
}

// Check-run marks at the end of the plate output's code records.
constexpr std::size_t Bool_Eff_CapSez = 30, Bool_Eff_Ver_SLD = 32, Bool_Eff_Ver_TAGLIO_SLD = 33,
                      Bool_Eff_Ver_Punz = 34;

void PassoPlatee(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    const fs::path file = NomeFileTmpRel + ".Platee";
    if (!EsisteFile(file))
        return;
    TFileRecordFissi f(file, checkdata::TPLatea::Dimensione);
    for (int64_t r = 0; r < f.Numero(); ++r) {
        if (f.Leggi<uint8_t>(r, checkdata::TPLatea::Mater) != 0)
            continue;
        p.PresPiastreCA = true;
        const int piano = f.Leggi<uint8_t>(r, checkdata::TPLatea::Piano);
        const int num = f.Leggi<int32_t>(r, checkdata::TPLatea::NumPla);
        if (piano <= m.SolaiPlatee.numPiani() && num >= 1 && num <= m.SolaiPlatee.numElementi(piano) &&
            m.SolaiPlatee.getMaglia(num, piano).PlateaFondazione != 0)
            p.PresPlateeFondazione = p.PresTensioniTerreno = true;
        const int64_t pos = f.Leggi<int64_t>(r, checkdata::TPLatea::Slu + 1);
        if (pos < 0)
            continue;
        checkdata::TDatiOutput_Pia out;
        checkdata::LeggiRisultatiPlatea(0, out, pos);
        if (out.RecordCodiciErrorPia.Get<uint8_t>(Bool_Eff_Ver_SLD) != 0)
            p.PresFlessioneSldPiastre = true;
        if (out.RecordCodiciErrorPia.Get<uint8_t>(Bool_Eff_Ver_TAGLIO_SLD) != 0)
            p.PresTaglioSldPiastre = true;
        if (out.RecordCodiciError_BlSec.Get<uint8_t>(Bool_Eff_Ver_Punz) != 0)
            p.PresPunzonamentoPiastre = true;
        if (out.RecordCodiciErrorPia.Get<uint8_t>(Bool_Eff_CapSez) != 0)
            p.PresCapacitaSezionePiastre = true;
    }
}

bool PannelloXlam(const nubrel::TInputMovra& m, int tipo)
{
    return tipo >= 1 && tipo <= m.TipiMuraturaArmata.numTipi() && m.TipiMuraturaArmata.get_tipo(tipo).Tipo == 5;
}

void PassiComuni(const nubrel::TInputMovra& m, TPresenzeRelazione& p)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    if (SefInputRel) {
        const auto& sef = *SefInputRel;
        for (std::size_t i = 1; i < sef.Nodi.size() && !p.PresCarichiConcentrati; ++i)
            p.PresCarichiConcentrati = NodoConCarichiConcentrati(sef.Nodi[i].Forze, sef.Nodi[i].Momenti, nAz);
        for (std::size_t k = 1; k < sef.Master.size() && !p.PresCarichiConcentrati; ++k)
            if (sef.Master[k].Tipo == 2)
                p.PresCarichiConcentrati = NodoConCarichiConcentrati(sef.Master[k].Forze, sef.Master[k].Momenti, nAz);
    }
    p.SismaVerticale = d.Sito.ComponenteVerticale != 0;
    if (SefInputRel) {
        const auto& sef = *SefInputRel;
        for (std::size_t i = 1; i < sef.Nodi.size() && !p.PresVincoliMolle; ++i)
            p.PresVincoliMolle = femprep::NodoConVincoliOMolle(sef.Nodi[i]);
        for (std::size_t k = 1; k < sef.Master.size() && !p.PresVincoliMolle; ++k)
            p.PresVincoliMolle = femprep::NodoMasterConVincoliOMolle(sef.Master[k]);
    }
    for (int s = 1; s <= std::min(d.NumPiani, m.Muri.numPiani()); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, s);
            for (int i = 1; i <= 4; ++i)
                p.PresPressioneTerrenoPareti = p.PresPressioneTerrenoPareti || w.PressioniTerreno[i] != 0;
        }
    if (SefInputRel)
        for (const auto& as : SefInputRel->Aste) {
            const int si = as.Sezione;
            if (si < 0 || si >= static_cast<int>(SefInputRel->Sezioni.size()))
                continue;
            const vantor2::TSezione* sez = Sezione(m, SefInputRel->Sezioni[static_cast<std::size_t>(si)].NumeroTipo);
            if (sez && FormaTipologia(sez->Forma) == TFormaTipologia::Generica)
                p.PresAsteGeneriche = true;
        }
    if (RisultatiPresenti && EsisteFile(NomeFileTmpRel + ".Tamponamenti")) {
        TFileRecordFissi f(NomeFileTmpRel + ".Tamponamenti", 1687);
        for (int64_t r = 0; r < f.Numero() && !p.PresVerificheTamponamenti; ++r)
            p.PresVerificheTamponamenti = f.Leggi<uint8_t>(r, 1686) != 0;
    }
    // Cross-laminated panels: walls and slab panels whose panel type is one.
    for (int s = 0; s <= m.Muri.numPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n)
            if (PannelloXlam(m, m.Muri.getMuro(n, s).TipoMuraturaArmata))
                p.PresPareteXlam = true;
    for (int s = 0; s <= m.SolaiPlatee.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n)
            if (PannelloXlam(m, m.SolaiPlatee.getMaglia(n, s).TipoMuraturaArmata))
                p.PresPiastraXlam = true;
    for (int j = 1; j <= nAz; ++j) {
        p.PresVento = p.PresVento || d.Azioni.Tipi[j] == 4;
        p.PresNeve = p.PresNeve || d.Azioni.Tipi[j] == 5;
    }
    // The model keeps no local seismic response spectra: a seismic project
    // always takes the base hazard of its site.
    p.PresPericolositaBase = d.Sito.ZonaSismica != 0;
}

} // namespace

bool EsistonoCarichiTermici(const nubrel::TInputMovra& m)
{
    // The slab meshes of the model keep no thermal load of their own.
    const int N = std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    for (int s = 0; s <= N; ++s) {
        if (s <= m.GestioneAste.numPiani())
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
                const auto t = m.GestioneAste.getAsta1(s, n).Termico;
                if (t[1] > 0 || t[2] != 0 || t[3] != 0)
                    return true;
            }
        if (s <= m.Muri.numPiani())
            for (int k = 1; k <= m.Muri.numElementi(s); ++k)
                if (m.Muri.getMuro(k, s).Termico > 0)
                    return true;
    }
    return false;
}

void RilevaContenutiRelazione(const nubrel::TInputMovra& m)
{
    TPresenzeRelazione p;
    FileRisultatiPresenti = RilevaFileRisultati(NomeFileTmpRel);
    PassoConsolidamenti(m, p);
    p.PresPesiImpalcati = NumPianiUsatiRel >= 0 && SefInputRel && !SefInputRel->PesoG.empty();
    const bool nls = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2;
    PassoModello(m, p, !nls && !RisultatiPresenti);
    if (nls) {
        PassoNonLineare(m, p);
    } else if (RisultatiPresenti && !NomeFileTmpRel.empty()) {
        CartellaRecordRelazione();
        PassoCampate(m, p);
        const bool suSuolo = PassoAsteSef(m, p);
        PassoNodi(p);
        PassoColonne(m, p);
        PassoPlinti(p);
        PassoPareti(m, p);
        PassoSolai(m, p);
        PassoBalconi(m, p);
        PassoPlatee(m, p);
        if (p.PresTraviFondazione || suSuolo || p.PresPlinti || PiastreSuSuolo())
            p.PresTensioniTerreno = true;
    } else {
        // Before the checks: the members of the solver input still say which
        // foundation beams, torsion and pretension the model holds.
        PassoAsteSef(m, p);
    }
    PassiComuni(m, p);
    Presenze = p;
}

} // namespace report
