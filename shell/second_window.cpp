/*
 * Builds the trial window's form in code: eight piece pictures, in two arrays of four, each wired
 * to mouse handlers that route by letter to one shared drag routine, plus a timer and a load
 * handler. A left press swaps the yellow piece for its drag copy and records an offset, a move
 * places the copy by that offset, and the release puts the yellow piece where the copy ended. Show
 * rebuilds the whole form once it has been loaded and closed, which reassigns every stored
 * pointer. Form4 only sets up a sized form with a cloth background.
 */
#include "shell/second_window.h"

#include "assets/assets.h"

namespace tolvane {

Form3::Form3() { Build(); }

Form3::~Form3() = default;

void Form3::Build() {
    form_ = std::make_unique<tk::Form>("Form3");
    tk::Form& f = *form_;
    f.SetCaption("Form3");
    f.SetBorderStyle(tk::BorderStyle::Sizable, true, true);
    f.SetClientSize(6930, 5310);
    f.SetStartPosition(tk::StartPosition::WindowsDefault);

    // The timer belongs to the form, so this pointer is set again on every Build.
    Timer1 = &f.AddTimer("Timer1");
    Timer1->SetInterval(10);
    Timer1->SetEnabled(false);
    Timer1->Tick = [this] { Timer1_Timer(); };

    // In the order of the layout, back to front.
    struct Member {
        char letter;
        int16_t index;
        tk::Rect rect;
    };
    const Member members[] = {
        {'X', 3, {4560, 3840, 1440, 1440}}, {'X', 2, {5280, 2520, 1440, 1440}},
        {'U', 3, {3480, 600, 960, 1440}},   {'U', 2, {2280, 600, 960, 1440}},
        {'X', 1, {3840, 2640, 1440, 1440}}, {'X', 0, {3360, 2280, 1440, 1440}},
        {'U', 1, {840, 480, 960, 1440}},    {'U', 0, {960, 600, 960, 1440}},
    };
    for (const Member& m : members) {
        const bool u = m.letter == 'U';
        // Both letters share one name per array, and the index tells the members apart.
        tk::Image& image = f.AddImage(u ? "Image1" : "Image2", m.index, m.rect);
        image.SetPicture(assets::TestWindowPiece(m.letter, m.index));
        const int16_t index = m.index;
        (u ? Image1 : Image2)[size_t(index)] = &image;
        using Handler = void (Form3::*)(int16_t, int16_t, int16_t, float, float);
        const Handler down = u ? &Form3::Image1_MouseDown : &Form3::Image2_MouseDown;
        const Handler move = u ? &Form3::Image1_MouseMove : &Form3::Image2_MouseMove;
        const Handler up = u ? &Form3::Image1_MouseUp : &Form3::Image2_MouseUp;
        // The index and the member pointer are captured by value. The index reaches the handler,
        // but the shared routines act on the whole array.
        image.MouseDown = [this, index, down](int16_t b, int16_t s, float x, float y) {
            (this->*down)(index, b, s, x, y);
        };
        image.MouseMove = [this, index, move](int16_t b, int16_t s, float x, float y) {
            (this->*move)(index, b, s, x, y);
        };
        image.MouseUp = [this, index, up](int16_t b, int16_t s, float x, float y) {
            (this->*up)(index, b, s, x, y);
        };
    }
    f.Load = [this] { Form_Load(); };
}

void Form3::Show() {
    // loadedBefore_ is set only by Form_Load, so the first Show uses the form built in the
    // constructor.
    if (loadedBefore_ && !form_->IsLoaded()) Build();  // closed: back to the design layout
    form_->Show();
}

void Form3::Form_Load() {
    loadedBefore_ = true;
    Image1[0]->SetVisible(true);
    Image2[0]->SetVisible(true);
    Image1[1]->SetVisible(false);
    Image2[1]->SetVisible(false);
}

// Other buttons do nothing, so only a left press starts a drag, and the later move and up calls
// act only for the left button.
void Form3::Down(std::array<tk::Image*, 4>& image, int16_t button, float x, float y) {
    if (button != tk::kLeftButton) return;
    image[0]->SetVisible(false);
    image[1]->SetVisible(true);
    image[1]->ZOrder();
    // Example: member 0 at Left 960 and a press at x 100 give DragDX 860, so a move reporting x
    // 300 puts the copy's left at 1160.
    DragDX = image[0]->Left() - x;
    DragDY = image[0]->Top() - y;
}

void Form3::Drag(std::array<tk::Image*, 4>& image, int16_t button, float x, float y) {
    if (button != tk::kLeftButton) return;
    image[1]->Move(DragDX + x, DragDY + y);
}

void Form3::Up(std::array<tk::Image*, 4>& image, int16_t button) {
    if (button != tk::kLeftButton) return;
    // The yellow piece takes the copy's final place before the visibility swap, so it reappears
    // where the drag ended.
    image[0]->SetLeft(image[1]->Left());
    image[0]->SetTop(image[1]->Top());
    image[1]->SetVisible(false);
    image[0]->SetVisible(true);
    image[0]->ZOrder();
}

void Form3::Image1_MouseDown(int16_t, int16_t button, int16_t, float x, float y) {
    Down(Image1, button, x, y);
}
void Form3::Image1_MouseMove(int16_t, int16_t button, int16_t, float x, float y) {
    Drag(Image1, button, x, y);
}
void Form3::Image1_MouseUp(int16_t, int16_t button, int16_t, float, float) { Up(Image1, button); }
void Form3::Image2_MouseDown(int16_t, int16_t button, int16_t, float x, float y) {
    Down(Image2, button, x, y);
}
void Form3::Image2_MouseMove(int16_t, int16_t button, int16_t, float x, float y) {
    Drag(Image2, button, x, y);
}
void Form3::Image2_MouseUp(int16_t, int16_t button, int16_t, float, float) { Up(Image2, button); }

void Form3::Timer1_Timer() { Image1[1]->SetVisible(true); }

Form4::Form4() : form_(std::make_unique<tk::Form>("Form4")) {
    form_->SetCaption("Form4");
    form_->SetBorderStyle(tk::BorderStyle::Sizable, true, true);
    form_->SetClientSize(4695, 3195);
    form_->SetStartPosition(tk::StartPosition::WindowsDefault);
    form_->SetBackground(assets::Cloth());
}

Form4::~Form4() = default;

}  // namespace tolvane
