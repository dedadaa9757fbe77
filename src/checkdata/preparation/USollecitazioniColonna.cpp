#include "checkdata/preparation/USollecitazioniColonna.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {

class TCalcoloColonna {
public:
    TCalcoloColonna(corlin::TPreparaDatiInviluppo* inv, const TVetSezVerAste* sez, const TOpzioniSollColonna& o,
                    const TColonnaSollecitazioni& col, const TElemsAsteVerif& el, const TNodoStruDi& nodo,
                    TCarichiColonna& out)
        : inv_(inv), sez_(sez), o_(o), col_(col), el_(el), nodo_(nodo), out_(out)
    {
        if (!sez_ && !inv_)
            throw vantor::ERangeError("né sezioni di verifica né inviluppi per la colonna");
    }

    void Esegui()
    {
        out_ = TCarichiColonna{};
        const int num = el_.Num;
        if (num < 1)
            vantor::LanciaRangeError(num, 1, 1);
        if (o_.VerifSoloTestaPiede == 0) {
            for (int k = 1; k <= num; ++k)
                for (int s = 1; s <= NSez(k); ++s)
                    CarichiSezioneColonna(k, s);
        } else {
            st_.TorsioneMaxColonna = TorsioneMassima();
            CarichiSezioneColonna(1, 1);
            if (o_.VerifSoloTestaPiede == 2) {
                double meta = 0;
                for (int k = 1; k <= num; ++k)
                    meta += vantor::At(el_.Luci, k - 1);
                meta /= 2;
                double x = 0, migliore = std::numeric_limits<float>::max();
                int kb = 1, sb = 1;
                for (int k = 1; k <= num; ++k) {
                    const int n = NSez(k);
                    for (int s = 1; s <= n; ++s) {
                        if (std::abs(x - meta) < migliore) {
                            migliore = std::abs(x - meta);
                            kb = k;
                            sb = s;
                        }
                        x += n > 1 ? vantor::At(el_.Luci, k - 1) / (n - 1) : 0.0;
                    }
                }
                CarichiSezioneColonna(kb, sb);
            }
            CarichiSezioneColonna(num, NSez(num));
        }
        // Common length over the enabled lists.
        std::vector<TCARICHIELEMENTO*> liste{&out_.Slu};
        if (col_.NodoPiedeFondazione && !out_.Slc.empty())
            liste.push_back(&out_.Slc);
        if (o_.EseguiResistenzaSld)
            liste.push_back(&out_.Sld);
        if (o_.SleR)
            liste.push_back(&out_.SleR);
        if (o_.SleF)
            liste.push_back(&out_.SleF);
        if (o_.SleP)
            liste.push_back(&out_.SleP);
        std::size_t P = 0;
        for (auto* l : liste)
            for (const auto& c : *l)
                P = std::max(P, c.size());
        for (auto* l : liste)
            for (auto& c : *l)
                EstendiCarichiSezione(P, c);
        out_.ContaCasiNodo = st_.ContaCasiNodo;
    }

private:
    int NSez(int k) const { return vantor::At(el_.NSez, k - 1); }
    bool Torsione(int k) const
    {
        return k - 1 < static_cast<int>(o_.Torsione.size()) && o_.Torsione[static_cast<std::size_t>(k - 1)];
    }
    const TSezVerAste& S(int k, int s) const { return vantor::At(vantor::At(*sez_, k - 1), s - 1); }
    TListaCarichiSezione& Voce(TCARICHIELEMENTO& l)
    {
        if (static_cast<int>(l.size()) <= c_)
            l.resize(static_cast<std::size_t>(c_) + 1);
        return l[static_cast<std::size_t>(c_)];
    }
    static const TSollAsta& Staz(const corlin::TBloccoInviluppoAsta& b, int i)
    {
        if (i < 1 || i > 20)
            vantor::LanciaRangeError(i, 1, 20);
        return b.Valori[static_cast<std::size_t>(i - 1)];
    }

    double TorsioneMassima()
    {
        double T = 0;
        for (int k = 1; k <= el_.Num; ++k) {
            if (sez_) {
                for (int s = 1; s <= NSez(k); ++s) {
                    const auto& d = S(k, s).DiagSlu;
                    T = std::max({T, std::abs(d.Max.Valori[0][PosT]), std::abs(d.Min.Valori[0][PosT])});
                }
            } else {
                slu_ = inv_->GetDiagAsta(vantor::At(el_.IndSef, k - 1), o_.TipoBase, 4, nullptr, 1.0);
                for (int s = 1; s <= NSez(k); ++s)
                    T = std::max({T, std::abs(Staz(slu_.Max, s)[PosT]), std::abs(Staz(slu_.Min, s)[PosT])});
            }
        }
        return T;
    }

    // One case a combination and sense of its seismic action: a seismic
    // combination's least values are the action's one sense (S − |E|), its
    // greatest the other (S + |E|), which governs wherever S and E add up.
    void CasiCombinazioni(TCARICHIELEMENTO& l, const std::vector<TInviluppoDiagAsta>& cmb, int k)
    {
        auto& v = Voce(l);
        for (const auto& e : cmb) {
            AggiungiCasoSezione(e.Min.Valori[0], Torsione(k), o_.VerifSoloTestaPiede, v, st_);
            if (e.Max.Valori[0] != e.Min.Valori[0])
                AggiungiCasoSezione(e.Max.Valori[0], Torsione(k), o_.VerifSoloTestaPiede, v, st_);
        }
    }

    // The modal combination of a seismic action keeps no sign: of a seismic
    // combination only S − |E| and S + |E| of each force are known, and the
    // axial force and the two moments of one sense of the action need not
    // go together. The two senses above pair them one way; the other six
    // corners of the box (N, Ma and Mb each at either end) are added here,
    // so that the least compression also meets both moments at their
    // largest, and the greatest compression the larger moments (NTC 2018
    // §7.3.5 with §4.1.2.3.4.2). Shears and torsion take their larger
    // magnitude. The sign variants of one combination give the same box: it
    // is added once. They go after every other case of the section, which
    // keep their numbers.
    void AngoliCombinazioni(TCARICHIELEMENTO& l, const std::vector<TInviluppoDiagAsta>& cmb, int k)
    {
        auto& v = Voce(l);
        std::vector<std::pair<const TSollAsta*, const TSollAsta*>> visti;
        for (const auto& e : cmb) {
            const TSollAsta& mn = e.Min.Valori[0];
            const TSollAsta& mx = e.Max.Valori[0];
            if (mx == mn)
                continue;
            if (std::any_of(visti.begin(), visti.end(),
                            [&](const auto& p) { return *p.first == mn && *p.second == mx; }))
                continue;
            visti.emplace_back(&mn, &mx);
            for (int a : AltriAngoliScatolaSismica(mn, mx))
                AggiungiCasoSezione(AngoloScatolaSismica(mn, mx, a), Torsione(k), o_.VerifSoloTestaPiede, v, st_);
        }
    }

    // The load cases of one check section: member k, station s.
    void CarichiSezioneColonna(int k, int s)
    {
        ++c_;
        const bool tor = Torsione(k);
        if (sez_) {
            const auto& z = S(k, s);
            cv_ = z.DiagCV;
            i_ = 1;
            if (z.DiagSluCmb.empty()) {
                slu_ = z.DiagSlu;
                AggiungiCarichiInviluppoSezione(out_.Slu, slu_, o_.TipoBase, true, k, s, tor);
            } else {
                CasiCombinazioni(out_.Slu, z.DiagSluCmb, k);
                slu_ = z.DiagSluCmb[0];
                // The node cases at the largest axial force (the least
                // compression) of every case the section holds: both senses
                // of each seismic combination.
                double nmax = -static_cast<double>(std::numeric_limits<float>::max());
                for (const auto& e : z.DiagSluCmb)
                    nmax = std::max({nmax, e.Min.Valori[0][PosN], e.Max.Valori[0][PosN]});
                slu_.Min.Valori[0][PosN] = nmax;
                slu_.Max.Valori[0][PosN] = nmax;
            }
            AggiungiCarichiNodiEstremi(k, s, tor);
            AngoliCombinazioni(out_.Slu, z.DiagSluCmb, k);
            if (col_.NodoPiedeFondazione && !z.DiagSlcCmb.empty()) {
                CasiCombinazioni(out_.Slc, z.DiagSlcCmb, k);
                AngoliCombinazioni(out_.Slc, z.DiagSlcCmb, k);
            }
            if (o_.EseguiResistenzaSld) {
                if (z.DiagSldCmb.empty()) {
                    AggiungiCarichiInviluppoSezione(out_.Sld, z.DiagSld, corlin::TV_SLD, true, k, s, tor);
                } else {
                    CasiCombinazioni(out_.Sld, z.DiagSldCmb, k);
                    AngoliCombinazioni(out_.Sld, z.DiagSldCmb, k);
                }
            }
            const struct {
                bool attiva;
                TCARICHIELEMENTO* lista;
                const TInviluppoDiagAsta* inv;
                const std::vector<TInviluppoDiagAsta>* cmb;
                corlin::TTipoVerifica tipo;
            } sle[3] = {{o_.SleR, &out_.SleR, &z.DiagSleR, &z.DiagSleRCmb, corlin::TV_SLE_Rara},
                        {o_.SleF, &out_.SleF, &z.DiagSleF, &z.DiagSleFCmb, corlin::TV_SLE_Frequente},
                        {o_.SleP, &out_.SleP, &z.DiagSleP, &z.DiagSlePCmb, corlin::TV_SLE_QuasiPermanente}};
            for (const auto& e : sle)
                if (e.attiva) {
                    if (e.cmb->empty())
                        AggiungiCarichiInviluppoSezione(*e.lista, *e.inv, e.tipo, false, k, s, tor);
                    else
                        CasiCombinazioni(*e.lista, *e.cmb, k);
                }
            return;
        }
        const int asta = vantor::At(el_.IndSef, k - 1);
        if (s == 1 || asta != astaLetta_) {
            astaLetta_ = asta;
            cv_ = {};
            if (o_.DefinizioneCV)
                cv_ = inv_->GetDiagAstaUtente(asta, o_.TipoBase, *o_.DefinizioneCV, 4, nullptr, 1.0);
            slu_ = inv_->GetDiagAsta(asta, o_.TipoBase, 4, nullptr, 1.0);
            if (o_.EseguiResistenzaSld)
                sld_ = inv_->GetDiagAsta(asta, corlin::TV_SLD, 4, nullptr, 1.0);
            if (o_.SleR)
                sle_[0] = inv_->GetDiagAsta(asta, corlin::TV_SLE_Rara, 4, nullptr, 1.0);
            if (o_.SleF)
                sle_[1] = inv_->GetDiagAsta(asta, corlin::TV_SLE_Frequente, 4, nullptr, 1.0);
            if (o_.SleP)
                sle_[2] = inv_->GetDiagAsta(asta, corlin::TV_SLE_QuasiPermanente, 4, nullptr, 1.0);
        }
        i_ = vantor::At(el_.AstaNonInv, k - 1) ? s : NSez(k) - s + 1;
        AggiungiCarichiInviluppoSezione(out_.Slu, slu_, o_.TipoBase, true, k, s, tor);
        if (o_.EseguiResistenzaSld)
            AggiungiCarichiInviluppoSezione(out_.Sld, sld_, corlin::TV_SLD, true, k, s, tor);
        if (o_.SleR)
            AggiungiCarichiInviluppoSezione(out_.SleR, sle_[0], corlin::TV_SLE_Rara, false, k, s, tor);
        if (o_.SleF)
            AggiungiCarichiInviluppoSezione(out_.SleF, sle_[1], corlin::TV_SLE_Frequente, false, k, s, tor);
        if (o_.SleP)
            AggiungiCarichiInviluppoSezione(out_.SleP, sle_[2], corlin::TV_SLE_QuasiPermanente, false, k, s, tor);
    }

    // Moves the end station's values to the face of the support at the head
    // (first station of the first member) and at the foot (last station of
    // the last member); torsion stays.
    void FiloAppoggio(corlin::TTipoVerifica K, int k, int s, TSollAsta& mn, TSollAsta& mx, TSollAsta& cv)
    {
        TSorgentiFiloAppoggio src;
        src.Inv = inv_;
        src.Calc = o_.Calc;
        src.Valutazione = o_.Valutazione;
        src.DefinizioneCV = o_.DefinizioneCV;
        const TComponentiFilo comp{true, true, true, false};
        const int asta = vantor::At(el_.IndSef, k - 1);
        const int num = el_.Num;
        if (col_.SpostaSollTesta)
            SollecitazioniFiloAppoggioPrimoEstremo(K, src, vantor::At(el_.Luci, k - 1), NSez(k),
                                                   vantor::At(el_.AstaNonInv, k - 1) != 0, asta, k, s, 0,
                                                   col_.HMaxTraCaTesta, 1, mn, mx, cv, comp);
        if (col_.SpostaSollPiede)
            SollecitazioniFiloAppoggioSecondoEstremo(K, src, vantor::At(el_.Luci, num - 1), NSez(num),
                                                     vantor::At(el_.AstaNonInv, num - 1) != 0, asta, k, num, s, 0,
                                                     col_.HMaxTraCaPiede, 1, mn, mx, cv, comp);
    }

    // The face shift works on copies of the station's records: the
    // vertical-load record, shared by every list of the section, moves to the
    // face once for each list instead of once more for every list after the
    // first.
    void AggiungiCarichiInviluppoSezione(TCARICHIELEMENTO& l, const TInviluppoDiagAsta& e, corlin::TTipoVerifica K,
                                         bool accoppiaCV, int k, int s, bool tor)
    {
        TSollAsta mn = Staz(e.Min, i_), mx = Staz(e.Max, i_), cv = Staz(cv_.Min, i_);
        FiloAppoggio(K, k, s, mn, mx, cv);
        AggiungiCasiEstremiSezione(mn, mx, cv, accoppiaCV, true, tor, o_.VerifSoloTestaPiede, Voce(l), st_);
    }

    void AggiungiCarichiNodiEstremi(int k, int s, bool tor)
    {
        if (o_.Valutazione)
            return;
        const int asta = vantor::At(el_.IndSef, k - 1);
        const auto& mn = Staz(slu_.Min, i_);
        const auto& mx = Staz(slu_.Max, i_);
        if (k == 1 && s == 1)
            AggiungiCasiNodoColonna(asta, tor, o_.VerifSoloTestaPiede, nodo_ ? nodo_(col_.PNt, col_.Nt) : nullptr,
                                    mn, mx, Voce(out_.Slu), st_);
        if (k == el_.Num && s == NSez(k))
            AggiungiCasiNodoColonna(asta, tor, o_.VerifSoloTestaPiede, nodo_ ? nodo_(col_.PNp, col_.Np) : nullptr,
                                    mn, mx, Voce(out_.Slu), st_);
    }

    corlin::TPreparaDatiInviluppo* inv_;
    const TVetSezVerAste* sez_;
    const TOpzioniSollColonna& o_;
    const TColonnaSollecitazioni& col_;
    const TElemsAsteVerif& el_;
    const TNodoStruDi& nodo_;
    TCarichiColonna& out_;
    TStatoCarichi st_;
    int c_ = -1, i_ = 1, astaLetta_ = -1;
    TInviluppoDiagAsta slu_{}, sld_{}, cv_{};
    std::array<TInviluppoDiagAsta, 3> sle_{};
};

} // namespace

void CalcolaSollecitazioniColonna(corlin::TPreparaDatiInviluppo* inv, const TVetSezVerAste* sezioni,
                                  const TOpzioniSollColonna& o, const TColonnaSollecitazioni& col,
                                  const TElemsAsteVerif& el, const TNodoStruDi& nodoStru, TCarichiColonna& out)
{
    // The envelope records are large: the working state lives on the heap.
    auto c = std::make_unique<TCalcoloColonna>(inv, sezioni, o, col, el, nodoStru, out);
    c->Esegui();
}

} // namespace checkdata
