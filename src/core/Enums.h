#pragma once
// Enumerations shared by every subsystem; their values are fixed by the wire and the store.
enum class UserType { None = -1, Blue = 0, Red = 1, Green = 2, Yellow = 3 };
enum class MoveType { Normal = 0, Kill = 1, Home = 2 };
enum class UIState {
    None = 0,
    Login = 1,
    Register = 2,
    ForgotPass = 3,
    Dashboard = 4,
    Play = 5,
    PracticePlay = 6,
    LudoPlay = 7,
    SnakeLadderPlay = 8
};
enum class GameSession { None = 0, Guest = 1, fb = 2, gmail = 3, apple = 4 };
enum class GameLanguage { English = 0, Panjabi = 1, Hindi = 2 };
enum class ChooseSERVER { Local = 0, Dev = 1, Live = 2 };
