/*
 * Shows and hides an announcement panel and updates its text and fill. No template of the text is
 * kept: PhraseToChange holds what was written last, so the next call can find and replace it.
 */
#include "Scripts/MyServices/Store/InterstitialStartAnnounceView.h"

#include "engine/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void InterstitialStartAnnounceView::Show() {
    gameObject()->SetActive(true);
}

void InterstitialStartAnnounceView::Hide() {
    gameObject()->SetActive(false);
}

void InterstitialStartAnnounceView::ChangePhraseOn(const std::string& value) {
    if (GeneralText && !PhraseToChange.empty()) {
        std::string text = GeneralText->text();
        std::string replaced;
        std::size_t from = 0;
        // The search goes on behind each match in the old text, so a value containing the phrase
        // isn't replaced again.
        for (std::size_t at = text.find(PhraseToChange); at != std::string::npos;
             at = text.find(PhraseToChange, from)) {
            replaced.append(text, from, at - from).append(value);
            from = at + PhraseToChange.size();
        }
        replaced.append(text, from, std::string::npos);
        GeneralText->SetText(std::move(replaced));
    }
    PhraseToChange = value;
}

void InterstitialStartAnnounceView::ChangeProgressViewOn(float progress) {
    if (ProgressImage)
        ProgressImage->SetFillAmount(progress);
}
