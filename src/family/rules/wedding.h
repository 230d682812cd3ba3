#pragma once

namespace meirenWindowClass {
/// The matchmaker brings the answer to the betrothal gift, if it is due on `date`: a wedding, or the gift back.
void SongPinResult(int date);
} // namespace meirenWindowClass
